#pragma once
// The records that only data files keep: the scan and alert settings, the frequency list,
// the tone tips and a word nobody reads. No window edits them; they travel unchanged.
#include "model/editing_model.h"
#include "model/record_field.h"

namespace tq8615 {

constexpr int kFrequencyListFileEntrySize = 14;

using FrequencyListField = Field<FrequencyListEntry>;

inline constexpr std::array kFrequencyListFields = {
    FrequencyListField{"Number", Value<&FrequencyListEntry::Number>(), 0, NotInImage(), {-32768, 32767}},
    FrequencyListField{"Flag", Value<&FrequencyListEntry::Flag>(), 2, NotInImage(), {-32768, 32767}},
    FrequencyListField{"Text", Value<&FrequencyListEntry::Text>(), 4, NotInImage()},
    FrequencyListField{"InUse", Value<&FrequencyListEntry::InUse>(), 12, NotInImage(), {-32768, 32767}},
};
static_assert(TilesFile(kFrequencyListFields, 0, kFrequencyListFileEntrySize));

using FileOnlyField = Field<EditingModel>;

// At their offsets in the data record, which are not side by side: the channel count lies
// between the alert settings and the unused word, the frequency list and the book before
// the tone tips.
inline constexpr std::array kFileOnlyFields = {
    FileOnlyField{"ScanSettings", Value<&EditingModel::ScanSettings>(), 6930, NotInImage()},
    FileOnlyField{"AlertSettings", Value<&EditingModel::AlertSettings>(), 6948, NotInImage()},
    FileOnlyField{"UnusedWord", Value<&EditingModel::UnusedWord>(), 6962, NotInImage(), {-32768, 32767}},
    FileOnlyField{"ToneTips", Value<&EditingModel::ToneTips>(), 10156, NotInImage()},
};

}  // namespace tq8615
