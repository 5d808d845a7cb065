/*
 * Checks that an engine can be created, stepped once headless and destroyed.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, Builds) { tikkel::Engine e; e.StepHeadless(); }
