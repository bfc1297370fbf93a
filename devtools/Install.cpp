/*
 * Registers the developer component types, then adds the resource folder under the source tree to
 * the content folders.
 */
#include "BuildPaths.h"
#include "devtools/Install.h"

#include "engine/ContentFolders.h"

std::string DevtoolsContentDir() { return NR_SOURCE_DIR "/devtools/resources"; }

void InstallDevtools(const GameSetup&) {
    RegisterDevtoolsComponents();
    engine::ContentFolders::Add(DevtoolsContentDir());
}
