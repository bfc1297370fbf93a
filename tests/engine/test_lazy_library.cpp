// Libraries opened on first use: found, bound and callable; a missing file or function is one
// logged error and a plain "no", never a crash, and is not retried.
#include "engine/LazyLibrary.h"
#include "helpers/EngineTest.h"
#include "helpers/LogCapture.h"

#include "engine/Web.h"
#include "engine/audio/AudioDevice.h"

using namespace engine;

using LazyLibraryTest = EngineTest;

TEST_F(LazyLibraryTest, OpensTheFirstFileThatExistsAndBindsItsFunctions) {
    LogCapture log;
    double (*cosine)(double) = nullptr;
    LazyLibrary maths("maths", {"libnr-no-such-library.so.9", "libm.so.6"});
    ASSERT_TRUE(maths.Load(std::pair{"cos", &cosine}));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_FALSE(log.Has("[error]"));
}

TEST_F(LazyLibraryTest, AMissingLibraryOrFunctionIsLoggedOnceAndRefused) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> files;
        const char* function;
        const char* logged;
    };
    const Case cases[] = {
        {"absent", {"libnr-no-such-library.so.9"}, "cos", "libnr-no-such-library.so.9"},
        {"lacking", {"libm.so.6"}, "nr_no_such_function", "nr_no_such_function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        double (*cosine)(double) = nullptr;
        double (*other)(double) = nullptr;
        LazyLibrary library(c.what, c.files);
        EXPECT_FALSE(library.Load(std::pair{"sin", &other}, std::pair{c.function, &cosine}));
        EXPECT_EQ(cosine, nullptr);
        EXPECT_FALSE(library.Load(std::pair{"sin", &other}, std::pair{c.function, &cosine})); // answered from the first try
        EXPECT_EQ(log.Count(c.logged), 1u);
        EXPECT_TRUE(log.Has("[error]", c.what, "goes on without it"));
    }
}

TEST_F(LazyLibraryTest, TheGamesOwnLazyLibrariesAreInstalledWithEveryFunctionItCalls) {
    // The web and the mixer are no longer linked in: a build must still find them at run time.
    LogCapture log;
    EXPECT_TRUE(audio::AudioDevice::MixerAvailable());
    EXPECT_TRUE(Web::LibraryAvailable());
    EXPECT_FALSE(log.Has("[error]"));
}
