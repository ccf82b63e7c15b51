// The engine's log keeps a bounded window of its latest lines and the run's errors, so a
// run of any length (the game logs a few lines at every level it begins) keeps a bounded
// log while the report still lists what went wrong.
#include <gtest/gtest.h>

#include <string>

#include "platform/Debug.h"

namespace {

TEST(LogSink, KeepsTheLatestLinesAndEveryErrorUpToItsCount) {
    LogSink log;
    log.SetEcho(false);
    log.Write(LogLevel::Error, "the first error");
    const std::size_t lines = 5 * LogSink::kKeptLines;
    for (std::size_t n = 0; n < lines; ++n) log.Write(LogLevel::Info, "line " + std::to_string(n));
    for (std::size_t n = 1; n < LogSink::kKeptErrors + 5; ++n) log.Write(LogLevel::Error, "error " + std::to_string(n));

    ASSERT_LE(log.lines().size(), 2 * LogSink::kKeptLines);
    EXPECT_GE(log.lines().size(), LogSink::kKeptLines);
    EXPECT_EQ(log.lines().back().text, "error " + std::to_string(LogSink::kKeptErrors + 4));

    const std::vector<std::string> errors = log.errors();
    ASSERT_EQ(errors.size(), LogSink::kKeptErrors + 1);
    EXPECT_EQ(errors.front(), "the first error");
    EXPECT_EQ(errors[LogSink::kKeptErrors - 1], "error " + std::to_string(LogSink::kKeptErrors - 1));
    EXPECT_EQ(errors.back(), "... and 5 more errors");

    log.Clear();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
