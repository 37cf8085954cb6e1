#pragma once
// The fields of the 2-tone block, which only the model and the data file hold: its 24-byte
// header and the 17-byte entries of its 32 codes.
#include "model/record_field.h"
#include "model/two_tone.h"

namespace tq8615 {

constexpr int kTwoToneHeaderFileSize = 24;
constexpr int kTwoToneEntryFileSize = 17;

inline constexpr std::array kTwoToneHeaderFields = {
    Field<TwoToneBlock>{"Header", Value<&TwoToneBlock::Header>(), 0, NotInImage()},
};
static_assert(TilesFile(kTwoToneHeaderFields, 0, kTwoToneHeaderFileSize));

using TwoToneEntryField = Field<TwoToneEntry>;

inline constexpr std::array kTwoToneEntryFields = {
    TwoToneEntryField{"Flag", Value<&TwoToneEntry::Flag>(), 0, NotInImage(), {0, 1}},  // 0 in use, 1 empty
    TwoToneEntryField{"Tones", Value<&TwoToneEntry::Tones>(), 2, NotInImage()},
    TwoToneEntryField{"Name", Value<&TwoToneEntry::Name>(), 10, NotInImage()},
};
static_assert(TilesFile(kTwoToneEntryFields, 0, kTwoToneEntryFileSize));

}  // namespace tq8615
