#pragma once
// Two sessions doing one thing at once: orvelle-assetworker started twice on
// the test's database with the same command; their printed outcomes, sorted.
#include "support/TestDatabase.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace orv::test {

inline QStringList Run_Two_Asset_Workers(const orv::db::ConnectionOptions& options, const QStringList& command) {
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(BuildDir() + QStringLiteral("/orvelle-assetworker"), DatabaseArguments(options) + command);
        workers.push_back(std::move(p));
    }
    QStringList outcomes;
    for (auto& p : workers) {
        EXPECT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        outcomes << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    outcomes.sort();
    return outcomes;
}

}  // namespace orv::test
