/*
 * Holds the helpers that the text writer and the text reader share: channel keys in both
 * directions, and the default model and default channel that a text starts from.
 */
#include "files/configuration_text_layout.h"

#include "model/channel_display.h"

#include <charconv>

namespace tq8615::text_layout {

std::string ChannelKey(int number) { return number == kRtChannel ? "RT" : RowLabel(number); }

std::optional<int> ChannelOfKey(std::string_view key)
{
    // The named slots are tried first, so "VFO1", "VFO2" and "RT" never reach the number parse.
    for (int n : {kVfo1, kVfo2, kRtChannel})
        if (key == ChannelKey(n))
            return n;
    int number = 0;
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // from_chars must use up the whole key and the number must lie in 1..kMaxChannels. So "", "0",
    // "12a" and " 5" are all refused.
    if (key.empty() || error != std::errc() || at != key.data() + key.size() || number < 1 || number > kMaxChannels)
        return std::nullopt;
    return number;
}

EditingModel DefaultModel(int bandPlanIndex)
{
    EditingModel model;
    SelectBandPlan(model.Band, bandPlanIndex);
    ResetToBuiltInDefaults(model);
    return model;
}

ChannelRecord DefaultChannel(int number)
{
    ChannelRecord r = NewChannelRecord(number);
    r.ChannelInUse = 1;
    return r;
}

}  // namespace tq8615::text_layout
