/*
 * Defines the version text as a string literal, so callers never free it.
 */
#include "app/Version.h"
namespace app {
const char* Version() { return "0.1.0"; }
}
