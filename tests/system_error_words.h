#pragma once

#include <libintl.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "test_dir.h"

// While it lives, the system describes errors in words of its own, as on a
// desktop set to another language: the C library takes them from a message
// catalog written here, read through LANGUAGE under a messages locale that
// reads catalogs (C.UTF-8; the plain C locale reads none), in UTF-8 as the
// desktop's character type gives it. So the machine needs no generated
// locale and no installed translations for it.
class SystemErrorWords {
public:
    // `words` for each error number, in place of the system's English.
    explicit SystemErrorWords(const std::map<int, std::string>& words)
    {
        std::map<std::string, std::string> entries{{"", "Content-Type: text/plain; charset=UTF-8\n"}};
        for (const auto& [error, said] : words)
            entries[strerrordesc_np(error)] = said;
        dir_.write("xx/LC_MESSAGES/libc.mo", Catalog(entries));

        if (const char* language = std::getenv("LANGUAGE"))
            language_ = language;
        messagesLocale_ = setlocale(LC_MESSAGES, nullptr);
        characterType_ = setlocale(LC_CTYPE, nullptr);
        catalogs_ = bindtextdomain("libc", nullptr);
        bindtextdomain("libc", dir_.dir().c_str());
        setenv("LANGUAGE", "xx", 1);
        setlocale(LC_MESSAGES, "C.UTF-8");
        setlocale(LC_CTYPE, "C.UTF-8");
    }
    ~SystemErrorWords()
    {
        setlocale(LC_MESSAGES, messagesLocale_.c_str());
        setlocale(LC_CTYPE, characterType_.c_str());
        if (language_)
            setenv("LANGUAGE", language_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        bindtextdomain("libc", catalogs_.c_str());
    }
    SystemErrorWords(const SystemErrorWords&) = delete;
    SystemErrorWords& operator=(const SystemErrorWords&) = delete;

private:
    // A GNU message catalog (.mo) of `entries`, the originals in order, as
    // the library searches them without a hash table.
    static std::string Catalog(const std::map<std::string, std::string>& entries)
    {
        std::string bytes;
        const auto put = [&](std::uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
        const auto count = static_cast<std::uint32_t>(entries.size());
        const std::uint32_t originals = 28;
        const std::uint32_t translations = originals + 8 * count;
        std::uint32_t at = translations + 8 * count;
        put(0x950412de);
        put(0);
        put(count);
        put(originals);
        put(translations);
        put(0);
        put(0);
        std::string strings;
        for (bool translated : {false, true}) {
            for (const auto& [original, translation] : entries) {
                const std::string& text = translated ? translation : original;
                put(static_cast<std::uint32_t>(text.size()));
                put(at);
                at += static_cast<std::uint32_t>(text.size() + 1);
                strings += text;
                strings += '\0';
            }
        }
        return bytes + strings;
    }

    TestDir dir_;
    std::optional<std::string> language_;
    std::string messagesLocale_;
    std::string characterType_;
    std::string catalogs_;
};
