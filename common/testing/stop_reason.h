#pragma once
// The reason a calculation stops with, for the tests of the programs' stops.
// For test programs that link GoogleTest.

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stopped.h"

namespace walls::testing {

// The reason the call stops with; when it runs to its end, a test failure
// that says so in the words given, and no reason.
template <typename Call>
std::string StopReason(Call call, const char* ranToItsEnd) {
    try {
        call();
    } catch (const CalculationStopped& stop) {
        return stop.Reason();
    }
    ADD_FAILURE() << ranToItsEnd;
    return {};
}

}  // namespace walls::testing
