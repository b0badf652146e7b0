#include "core/learning/due_questions.h"

#include <string>
#include <string_view>

#include "core/text_encoding.h"

namespace kotoba {

std::vector<int> DueQuestionOrder(const GameState& state, const ReviewSchedule& schedule, int today)
{
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(state.TotalCount));
    for (int i = 1; i <= state.TotalCount; ++i)
        utf8.push_back(EncodeUtf8(state.Bank[static_cast<std::size_t>(i)]));
    const std::vector<std::string_view> readings(utf8.begin(), utf8.end());
    std::vector<int> order;
    for (std::size_t position : DueFirstOrder(schedule, readings, today))
        order.push_back(static_cast<int>(position) + 1);
    return order;
}

}  // namespace kotoba
