/*
 * Gives a test a scratch folder that lives as long as the object. Both constructors end in the one
 * that makes the folder, and the helpers resolve the names they are given against the stored path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed afterwards.
class TestDir {
public:
    TestDir() : TestDir(std::filesystem::temp_directory_path()) {}
    // A fresh folder under `base` instead.
    explicit TestDir(const std::filesystem::path& base)
    {
        std::random_device seed;
        path_ = base / ("kotoba-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TestDir()
    {
        // With an error_code, a folder that cannot be removed does not throw out of the
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would name the same folder, and whichever was destroyed first would delete it under
    // the other.
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    // The folder with a trailing '/'.
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    void write(const std::string& name, const std::string& bytes) const
    {
        // An ofstream makes no folders, so a name such as "data/tema.mid" needs "data" made first.
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
