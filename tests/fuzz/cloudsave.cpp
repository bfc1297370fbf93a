// The cloud-save settings (data/CloudSave.json): the pass phrase the save texts are scrambled
// with, read from a data folder of its own and used both ways.
#include "FuzzSetup.h"

#include "state/EncryptManager.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    const std::filesystem::path dir = fuzz::DataFolderWith("cloudsave", "data/CloudSave.json", data, size);
    const std::string text = "{\"Gold\": 89000, \"name\": \"Pilot \\u00e9\"}";
    if (auto scrambled = EncryptManager::encode(text)) EncryptManager::decode(*scrambled);
    EncryptManager::decode(fuzz::Text(data, size));
    std::filesystem::remove_all(dir);
    return 0;
}
