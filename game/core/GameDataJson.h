#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"
#include "game/tools/JsonRead.h"

namespace sproutwar {

// Conversion between the player record and its JSON form: one object whose keys are the
// record's public fields in declaration order, date-time fields left out.
//
// Numbers: integral doubles below 1e15 in magnitude are written without a fraction ("400",
// not "400.0"), the form the record's original writer produced; other doubles use the
// shortest text that reads back to the same double ("0.5", "1e+20"). Float fields are
// written as the shortest text that reads back to the same float ("0.1", not
// "0.10000000149011612").

json_read::Json ToJson(const GameData& record);

// The compact JSON text of the record, exactly what the save file holds before the XOR step.
std::string ToJsonText(const GameData& record);

// Builds a record from a JSON object. Absent keys keep the constructor defaults and unknown
// keys are ignored. A key whose value is unusable (wrong type, out of range, an array of the
// wrong length, an enumeration value that does not exist) also keeps its default and adds
// one line to `problems`; the caller decides whether that makes the source untrustworthy.
GameData FromJson(const json_read::Json& json, std::vector<std::string>* problems = nullptr);

// As FromJson, for the record format of the old settings store, which also holds
// `TimeOffline` as a date-time text. A missing or unreadable text leaves the zero date-time
// and adds a problem: callers must treat a zero `TimeOffline` as "unknown", not as an
// absence of two thousand years.
GameData FromOldJson(const json_read::Json& json, std::vector<std::string>* problems = nullptr);

// Parses the old settings-store text into a record, logging every problem. nullopt (logged)
// when the text is not a JSON object at all.
std::optional<GameData> ReadOldRecordText(std::string_view text);

}  // namespace sproutwar
