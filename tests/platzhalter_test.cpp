/*
 * One test that always passes, so a run shows only that the test program builds and starts.
 */
#include <gtest/gtest.h>
TEST(Bau, Laeuft) { SUCCEED(); }
