// The runtime folder the application object gives Qt when the session names
// none: seen from a child run of this binary, started with and without one.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run only as the child: prints the folder it was given.
TEST(Runtime_Folder, DISABLED_Child) {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(folder.isEmpty());
    struct stat st {};
    ASSERT_EQ(stat(folder.constData(), &st), 0) << folder.constData();
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    std::printf("folder=%s mode=%o\n", folder.constData(), static_cast<unsigned>(st.st_mode & 07777));
}

TEST(Runtime_Folder, MadePrivateWhenTheSessionNamesNoneAndGoneAfterElseTheSessionsKept) {
    const QTemporaryDir sessions;
    ASSERT_TRUE(sessions.isValid());
    const QString given = sessions.path();
    const struct {
        const char* what;
        std::optional<QString> set;  // none: the variable unset
    } cases[] = {{"none named", std::nullopt}, {"named empty", QString()}, {"named", given}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (c.set) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), *c.set);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=Runtime_Folder.DISABLED_Child")});
        ASSERT_TRUE(child.waitForFinished(60000)) << c.what;
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitCode(), 0) << c.what << "\n" << out.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << c.what << ": " << err.toStdString();
        const qsizetype at = out.indexOf(QStringLiteral("folder="));
        ASSERT_GE(at, 0) << c.what << "\n" << out.toStdString();
        const QStringList seen = out.mid(at).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
        const QString folder = seen.value(0).mid(7);
        if (c.set && !c.set->isEmpty()) {
            EXPECT_EQ(folder, given) << c.what;
            EXPECT_TRUE(QFileInfo(folder).isDir()) << c.what << ": the session's folder is kept";
        } else {
            EXPECT_TRUE(folder.startsWith(QDir::tempPath() + QStringLiteral("/orvelle-runtime-"))) << c.what;
            EXPECT_EQ(seen.value(1), QStringLiteral("mode=700")) << c.what;
            EXPECT_FALSE(QFileInfo::exists(folder)) << c.what << ": " << folder.toStdString() << " stays after the run";
        }
    }
}

} // namespace
