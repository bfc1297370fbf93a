#pragma once
// A text-scrambling utility of the save family: exclusive-or with a pass phrase, then Base64.
// It hides text from a casual look only; it is no protection. The pass phrase is a setting
// ("passPhrase" of the data file "CloudSave", or the environment variable NR_CLOUD_PASS_PHRASE).
#include "engine/StaticReset.h"

#include <optional>
#include <string>

class EncryptManager {
public:
    // Nothing set it; kept for the callers that test it.
    static inline EncryptManager* instance = nullptr;

    // Each 16-bit character xor the phrase's character at the same position (modulo its length).
    // Nothing when the phrase is not set.
    static std::optional<std::u16string> xorMessage(const std::u16string& message);
    // The text trimmed, scrambled, as UTF-8 in Base64.
    static std::optional<std::string> encode(const std::string& text);
    // The inverse of encode; nothing for text that is not Base64 of a scrambled text.
    static std::optional<std::string> decode(const std::string& text);

    // The pass phrase in use (loaded on first use, and again when the data folder changes); empty
    // when none is set.
    static const std::u16string& Key();
    // Replaces the pass phrase (tests; a setting read elsewhere).
    static void SetKey(const std::string& phrase);

private:
    static inline std::optional<std::u16string> key;
    // The data folder the pass phrase was read for.
    static inline std::string keyDir;
    static inline engine::StaticReset statics_{instance, key, keyDir};
};
