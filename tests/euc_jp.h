#pragma once

// A dictionary fixture written for a test in UTF-8, as the EUC-JP bytes
// Debian's edict is shipped in.

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace kotoba {

inline std::string ToEucJp(const std::string& utf8)
{
    iconv_t converter = iconv_open("EUC-JP", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        ADD_FAILURE() << "the fixture is not EUC-JP: " << utf8;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace kotoba
