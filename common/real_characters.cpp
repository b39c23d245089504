/*
 * Replaces the report font's private-use characters by scanning a UTF-8 text from left to right.
 * Both public functions ask CharacterAt for a table entry at each position, then step past the
 * whole matched character or copy a single byte, so other multi-byte characters pass through byte
 * by byte with their order kept.
 */
#include "common/real_characters.h"

namespace walls::glyph {

namespace {

// The entry of the table whose character starts the text at `at`, or none.
const RealCharacters* CharacterAt(std::string_view utf8, std::size_t at) {
    const std::string_view rest = utf8.substr(at);
    for (const RealCharacters& entry : RealCharacterTable) {
        if (rest.starts_with(entry.privateUse)) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string WithRealCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (const RealCharacters* entry = CharacterAt(utf8, i)) {
            out.append(entry->plain);
            i += entry->privateUse.size();
        } else {
            out.push_back(utf8[i]);
            ++i;
        }
    }
    return out;
}

std::vector<TextRun> WithRealCharacterRuns(std::string_view utf8) {
    std::vector<TextRun> runs;
    const auto ordinary = [&runs]() -> std::string& {
        // A new ordinary run starts only at the beginning or after a raised run, so neighbouring
        // ordinary pieces gather in one run.
        if (runs.empty() || runs.back().raised) runs.push_back({});
        return runs.back().text;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        if (const RealCharacters* entry = CharacterAt(utf8, i)) {
            if (entry->raised.empty()) {
                ordinary().append(entry->plain);
            } else {
                runs.push_back({std::string(entry->raised), true});
            }
            i += entry->privateUse.size();
        } else {
            ordinary().push_back(utf8[i]);
            ++i;
        }
    }
    return runs;
}

}  // namespace walls::glyph
