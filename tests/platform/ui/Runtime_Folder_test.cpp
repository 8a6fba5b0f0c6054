// The runtime folder the application object gives Qt when the session names
// none: seen from child runs of this binary, each with a temporary folder of
// its own (TMPDIR).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// Run only as the child: prints the folder it was given and its mode.
TEST(Runtime_Folder, DISABLED_Child) {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(folder.isEmpty());
    struct stat st {};
    // lstat does not follow a link, so a link to a folder is seen as a link and fails the check
    // for a folder.
    ASSERT_EQ(lstat(folder.constData(), &st), 0) << folder.constData();
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
    // Run_Child reads this line back, so the two must change together. The mask drops the file
    // type and keeps the permission bits: a folder only its owner can use prints as mode=700.
    std::printf("folder=%s mode=%o\n", folder.constData(), static_cast<unsigned>(st.st_mode & 07777));
}

// Both are text exactly as the child printed it, the mode in octal.
struct Seen {
    QString folder, mode;
};

// One child run: its folder and mode, and no word of Qt's about the folder.
std::optional<Seen> Run_Child(const QString& temp, const std::optional<QString>& runtime, const char* what) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable is removed first, so the session running the tests cannot reach the child.
    // After that, no value leaves it unset, while an empty string sets it to empty, which is a
    // case of its own.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), *runtime);
    env.insert(QStringLiteral("TMPDIR"), temp);
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same binary. A normal run skips a test named DISABLED_, so the child needs
    // the flag that allows it and a filter that picks it alone.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=Runtime_Folder.DISABLED_Child")});
    if (!child.waitForFinished(60000)) {
        ADD_FAILURE() << what << ": the child did not end";
        return std::nullopt;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << what << "\n" << out.toStdString();
    // A warning from Qt about the folder would name the variable on the error output.
    EXPECT_FALSE(err.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << what << ": " << err.toStdString();
    // The test framework prints lines of its own first, so the answer is looked for and not
    // expected at the start.
    const qsizetype at = out.indexOf(QStringLiteral("folder="));
    if (at < 0) {
        ADD_FAILURE() << what << ": no folder\n" << out.toStdString();
        return std::nullopt;
    }
    // From "folder=/tmp/x mode=700" the split at the blank gives two parts, and mid(7) and mid(5)
    // cut off "folder=" and "mode=". The folder's path must therefore hold no blank.
    const QStringList seen = out.mid(at).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    return Seen{seen.value(0).mid(7), seen.value(1).mid(5)};
}

// What stands at the user's own folder's name before the run.
enum class Before { Nothing, Private_Folder, Open_Folder, Link };

// Permissions are set after mkdir because the mode mkdir gives depends on the process's umask. The
// private folder ends as 0700 and the open one as 0705. The link leads to the root folder, which
// exists.
void Make(Before before, const QString& path) {
    const auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    switch (before) {
    case Before::Nothing: break;
    case Before::Private_Folder: QDir().mkdir(path); QFile::setPermissions(path, owner); break;
    case Before::Open_Folder: QDir().mkdir(path); QFile::setPermissions(path, owner | QFile::ReadOther | QFile::ExeOther); break;
    case Before::Link: QFile::link(QDir::rootPath(), path); break;
    }
}

TEST(Runtime_Folder, TheUsersOwnPrivateFolderWhenTheSessionNamesNoneAFreshOneWhenThatIsNotPrivate) {
    // The name carries the user's number, so user 1000 gets orvelle-runtime-1000.
    const QString own_name = QStringLiteral("orvelle-runtime-") + QString::number(getuid());
    const QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    const struct {
        const char* what;
        std::optional<QString> runtime;  // none: the variable unset
        Before before;
        bool own;  // the user's own folder is given (else a fresh one)
    } cases[] = {
        {"none named", std::nullopt, Before::Nothing, true},
        {"named empty", QString(), Before::Nothing, true},
        {"its folder kept from an earlier run", std::nullopt, Before::Private_Folder, true},
        {"its folder open to others", std::nullopt, Before::Open_Folder, false},
        {"a link in its place", std::nullopt, Before::Link, false},
        {"the session's", session.path(), Before::Nothing, false},
    };
    for (const auto& c : cases) {
        // Each case has its own temporary folder, so a folder made in one case cannot be found by
        // the next.
        const QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const QString own = temp.path() + QLatin1Char('/') + own_name;
        Make(c.before, own);
        const QFileInfo ownBefore(own);
        const std::optional<Seen> seen = Run_Child(temp.path(), c.runtime, c.what);
        // Run_Child has already reported the failure, so the other cases still run.
        if (!seen) continue;
        // A folder named by the session wins and the user's own is not even created. An empty name
        // counts as none and goes on to the checks below.
        if (c.runtime && !c.runtime->isEmpty()) {
            EXPECT_EQ(seen->folder, *c.runtime) << c.what;
            EXPECT_TRUE(QFileInfo(seen->folder).isDir()) << c.what << ": the session's folder is kept";
            EXPECT_FALSE(QFileInfo::exists(own)) << c.what;
            continue;
        }
        EXPECT_EQ(seen->mode, QStringLiteral("700")) << c.what;
        if (c.own) {
            EXPECT_EQ(seen->folder, own) << c.what;
            EXPECT_TRUE(QFileInfo(own).isDir()) << c.what << ": kept for the next run";
        } else {
            // The fresh folder takes the user's own name with a dash and a suffix. Unlike the
            // user's own, it is removed when the run ends.
            EXPECT_TRUE(seen->folder.startsWith(own + QLatin1Char('-'))) << c.what << ": " << seen->folder.toStdString();
            EXPECT_FALSE(QFileInfo::exists(seen->folder)) << c.what << ": the run's own folder stays after it";
            // The folder that was not taken is left as it was.
            EXPECT_EQ(QFileInfo(own).isSymLink(), ownBefore.isSymLink()) << c.what;
            EXPECT_EQ(QFileInfo(own).permissions(), ownBefore.permissions()) << c.what;
        }
    }
}

} // namespace
