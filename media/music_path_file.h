#pragma once

#include <string>

namespace kotoba {

inline constexpr const char* kMusicPathFileName = "data/record.txt";
inline constexpr const char* kDefaultMusicFileName = "data/tema.mid";

// The first line of the text: CR, LF or CR LF end it, a zero byte ends the text.
std::string FirstLine(const std::string& text);

// The music file the player chose last time; empty when the file holds no
// line. Throws GameError when the file cannot be read.
std::string ReadMusicPathFile(const std::string& path);

// Remembers the chosen music file: its path and CR LF.
void WriteMusicPathFile(const std::string& path, const std::string& musicPath);

}  // namespace kotoba
