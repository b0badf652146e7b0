#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "core/game_text.h"
#include "core/question_sets.h"

// The words of 問題集's items: each set's name with its number of questions.
// 標準（150問） is the game's own 150 proverbs; ことわざ and 四字熟語 are
// read from their files when chosen.
QString QuestionSetCaption(kotoba::QuestionSet set, std::optional<std::size_t> count);
// The tooltip of a set that can be chosen: when the choice takes effect.
QString QuestionSetTip();
// The tooltip of a set that cannot: why, line by line.
QString QuestionSetFailureTip(const std::vector<kotoba::Phrase>& failure);
