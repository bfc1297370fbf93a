#!/usr/bin/env bash
# Checks that the player's build carries none of the developer tools. It configures the build as
# ./run does (Release, NR_DEVELOPMENT off), then checks that
#   - no source of devtools/ is compiled and nothing is compiled with NR_DEVELOPMENT;
#   - every game file that names a developer tool, compiled with the player's flags, neither defines
#     nor uses one of its symbols;
#   - the developer scenes are not among the game's scenes.
# usage: player_build_check.sh <source folder> <scratch build folder>
set -euo pipefail
src="$1"
build="$2"
fail=0
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNR_DEVELOPMENT=OFF -DNR_BUILD_TESTS=OFF \
      -DNR_BUILD_BENCH=OFF -DNR_SANITIZE=OFF > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
commands="$build/compile_commands.json"

if grep -q '"file": *"[^"]*/devtools/' "$commands"; then
    echo "the player's build compiles developer sources:"; grep -o '"file": *"[^"]*/devtools/[^"]*"' "$commands"; fail=1
fi
if grep -q 'NR_DEVELOPMENT' "$commands"; then
    echo "the player's build compiles with NR_DEVELOPMENT"; fail=1
fi

# Symbols of the developer tools: their classes, the cheats and the developer commands.
symbols='QXDebugHotkey|QXDebugSetup|QXBossEdit_|QXStickGUItoWorld|QXAttachWingInvert|ItemManager::Cheat\(|GoldInapp::CheatClick|InstallDevtools|RunEditorTools|SavedGameDemo|TestPVPRanking|BallClient'
objects="$build/player-objects"
mkdir -p "$objects"
for file in $(cd "$src" && grep -rl --include='*.cpp' -E 'NR_DEVELOPMENT|devtools/' engine core state battle bosses screens hangar economy online app); do
    command=$(python3 - "$commands" "$src/$file" <<'PY'
import json, sys, shlex
for entry in json.load(open(sys.argv[1])):
    if entry["file"] == sys.argv[2]:
        args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        # Only the preprocessor and the compiler's view matter: the object goes to the scratch folder.
        out = []
        skip = False
        for a in args:
            if skip: skip = False; continue
            if a == "-o": skip = True; continue
            out.append(a)
        print(entry["directory"]); print(shlex.join(out))
        break
PY
)
    dir=$(echo "$command" | sed -n 1p)
    line=$(echo "$command" | sed -n 2p)
    if [ -z "$line" ]; then echo "$file is not compiled in the player's build"; continue; fi
    object="$objects/$(echo "$file" | tr '/' '_').o"
    # -O0 -g0: the symbols are the same, and the check stays quick.
    (cd "$dir" && eval "$line -O0 -g0 -o $object") || { echo "$file does not compile in the player's build"; fail=1; continue; }
    if nm -C "$object" | grep -E "$symbols" > "$objects/found.txt"; then
        echo "$file carries developer symbols in the player's build:"; cat "$objects/found.txt"; fail=1
    fi
done

for scene in "$src"/devtools/resources/scenes/*.json; do
    if [ -e "$src/resources/scenes/$(basename "$scene")" ]; then
        echo "the developer scene $(basename "$scene") is among the game's scenes"; fail=1
    fi
done
[ $fail -eq 0 ] && echo "the player's build has none of the developer tools"
exit $fail
