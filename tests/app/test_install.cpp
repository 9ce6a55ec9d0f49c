// The two installs a user meets: `cmake --install` into a prefix of their own, and the Debian
// package unpacked into a root. Each is started through its starter as the desktop does, by a
// new user, and keeps that user's settings over a restart and a second install.
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "data/SettingsRow.h"
#include "database/SqliteDatabase.h"

using namespace Qt::StringLiterals;

namespace {

const QString kWord = u"الرحمن"_s;

bool run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QStringLiteral(ZEPHYRANE_BUILD_DIR));
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    *output = program + u": "_s + QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Installs the build under `root`, again and again as an upgrade would: with CMake, or by
// unpacking the Debian package, built once.
class Installer {
  public:
    explicit Installer(bool package) : package_(package) {}

    // The prefix the tree lies under, empty on failure; `output` says why, or for the package
    // gives its dependencies.
    QString install(const QString& root, QString* output) {
        if (!package_) {
            const QStringList arguments{u"--install"_s, QStringLiteral(ZEPHYRANE_BUILD_DIR),
                                        u"--prefix"_s, root};
            return run(QStringLiteral(ZEPHYRANE_CMAKE), arguments, output) ? root : QString();
        }
        if (deb_.isEmpty() && !buildPackage(output))
            return {};
        return run(u"dpkg-deb"_s, {u"-x"_s, deb_, root}, output) &&
                       run(u"dpkg-deb"_s, {u"-f"_s, deb_, u"Depends"_s}, output)
                   ? root + u"/usr"_s
                   : QString();
    }

  private:
    bool buildPackage(QString* output) {
        if (!run(QStringLiteral(ZEPHYRANE_CPACK), {u"-G"_s, u"DEB"_s, u"-B"_s, packages_.path()},
                 output))
            return false;
        const QStringList debs = QDir(packages_.path()).entryList({u"*.deb"_s});
        if (debs.size() == 1)
            deb_ = packages_.filePath(debs[0]);
        return !deb_.isEmpty();
    }

    bool package_;
    QTemporaryDir packages_;
    QString deb_;
};

// The desktop entry's keys (a desktop entry is an INI file with one group).
std::map<QString, QString> desktopEntry(const QString& path) {
    std::map<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == u"[Desktop Entry]"_s;
        const qsizetype equals = line.indexOf(u'=');
        if (inEntry && equals > 0)
            keys[line.first(equals)] = line.sliced(equals + 1);
    }
    return keys;
}

std::unique_ptr<SettingsRow> settingsOf(const QString& runtimeFolder) {
    QString why;
    auto row = std::make_unique<SettingsRow>(SqliteDatabase::open(
        runtimeFolder + u"/Data/Quran.MDB"_s, SqliteDatabase::Mode::ReadWrite, &why));
    return row->load(&why) ? std::move(row) : nullptr;
}

// What the desktop does with the entry's Exec line: finds the program on the PATH the install
// adds, and starts it for the user whose home is `home`. True when it runs past the splash.
bool startsAsTheDesktopDoes(const QString& exec, const QString& binFolder, const QString& home,
                            QString* why) {
    const QString starter = QStandardPaths::findExecutable(exec, {binFolder});
    QDir(home).mkpath(u"runtime"_s);
    QFile(home + u"/runtime"_s)
        .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"XDG_DATA_HOME"_s);
    environment.insert(u"HOME"_s, home);
    environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home + u"/runtime"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home);
    program.start(starter, {});
    const bool running = !program.waitForFinished(4000);
    program.kill();
    program.waitForFinished();
    *why = starter + u": "_s + QString::fromLocal8Bit(program.readAll()) +
           QString::fromLocal8Bit(program.readAllStandardError());
    return running && !why->contains(u"cannot start"_s);
}

// An install of the starter with a stand-in program, which tells whether the settings file in
// its working folder is the factory one whole, and where it runs.
bool makeStandInInstall(const QString& prefix) {
    const QString folder = prefix + u"/lib/zephyrane"_s;
    if (!QDir().mkpath(folder + u"/Data"_s) || !QDir().mkpath(prefix + u"/bin"_s) ||
        !QFile::copy(QStringLiteral(ZEPHYRANE_STARTER), prefix + u"/bin/zephyrane"_s))
        return false;
    QByteArray factoryBytes;  // large enough that a copy takes a while
    for (int i = 0; factoryBytes.size() < 8'000'000; ++i)
        factoryBytes += QByteArray::number(i) + ' ';
    QFile factory(folder + u"/Data/Quran.MDB"_s);
    QFile program(folder + u"/zephyrane"_s);
    return factory.open(QIODevice::WriteOnly) && factory.write(factoryBytes) > 0 &&
           program.open(QIODevice::WriteOnly) &&
           program.write(
               "#!/bin/sh\n"
               "cmp -s Data/Quran.MDB \"$(dirname \"$0\")/Data/Quran.MDB\" && echo whole\n"
               "pwd\n") > 0 &&
           program.setPermissions(program.permissions() | QFile::ExeOwner);
}

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

  private slots:
    void startsThroughItsStarterAndKeepsSettings_data() {
        QTest::addColumn<bool>("package");
        QTest::newRow("per-user install") << false;
        QTest::newRow("Debian package") << true;
    }
    void startsThroughItsStarterAndKeepsSettings() {
        QFETCH(bool, package);
        Installer installer(package);
        QTemporaryDir root;
        QString output;
        const QString prefix = installer.install(root.path(), &output);
        QVERIFY2(!prefix.isEmpty(), qPrintable(output));
        if (package) {
            for (const QString& dependency : {u"libqt6widgets6"_s, u"libqt6multimedia6"_s,
                                              u"libsqlite3-0"_s, u"fonts-hosny-amiri"_s})
                QVERIFY2(output.contains(dependency), qPrintable(output));
        }

        const QString folder = prefix + u"/lib/zephyrane"_s;
        for (const QString& file :
             {u"lib/zephyrane/zephyrane"_s, u"lib/zephyrane/Data/6.HTA"_s,
              u"lib/zephyrane/Data/Quran.MDB"_s, u"lib/zephyrane/Data/AWAR.MDB"_s,
              u"lib/zephyrane/Data/Tanzil-notices.txt"_s, u"lib/zephyrane/Wave.Wav"_s,
              u"lib/zephyrane/zephyrane.html"_s, u"share/doc/zephyrane/LICENSE"_s,
              u"share/metainfo/org.example.zephyrane.metainfo.xml"_s,
              u"share/icons/hicolor/scalable/apps/zephyrane.svg"_s,
              u"share/icons/hicolor/48x48/apps/zephyrane.png"_s})
            QVERIFY2(QFileInfo::exists(prefix + u'/' + file), qPrintable(file));
        // The texts' notices travel with the data and show on the program's page.
        QFile page(folder + u"/zephyrane.html"_s);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray pageText = page.readAll();
        for (const char* notice : {"PLEASE DO NOT REMOVE OR CHANGE THIS COPYRIGHT BLOCK",
                                   "Tanzil Quran Text (Simple Clean)", "ID: ku.asan"})
            QVERIFY2(pageText.contains(notice), notice);

        const std::map<QString, QString> entry =
            desktopEntry(prefix + u"/share/applications/zephyrane.desktop"_s);
        QCOMPARE(entry.at(u"Type"_s), u"Application"_s);
        QCOMPARE(entry.at(u"Icon"_s), u"zephyrane"_s);  // by name, from the icon theme
        QVERIFY(!entry.at(u"Name[ar]"_s).isEmpty());
        QVERIFY(!entry.at(u"Name[ckb]"_s).isEmpty());

        // A new user: the first start makes their own folder with their own settings.
        QTemporaryDir home;
        QString why;
        QVERIFY2(startsAsTheDesktopDoes(entry.at(u"Exec"_s), prefix + u"/bin"_s, home.path(), &why),
                 qPrintable(why));
        const QString own = home.filePath(u".local/share/zephyrane"_s);
        QVERIFY(!QFileInfo(own + u"/Data/Quran.MDB"_s).isSymLink());
        QCOMPARE(QFileInfo(own + u"/Data/AWAR.MDB"_s).symLinkTarget(),
                 QFileInfo(folder + u"/Data/AWAR.MDB"_s).canonicalFilePath());
        QVERIFY(settingsOf(own)->write(u"Kalima"_s, kWord));

        // The setting stays over a second install (an upgrade) and the next start, and the
        // installed factory file stays as it was.
        QVERIFY2(!installer.install(root.path(), &output).isEmpty(), qPrintable(output));
        QVERIFY2(startsAsTheDesktopDoes(entry.at(u"Exec"_s), prefix + u"/bin"_s, home.path(), &why),
                 qPrintable(why));
        QCOMPARE(settingsOf(own)->value(u"Kalima"_s), kWord);
        QVERIFY(settingsOf(folder)->value(u"Kalima"_s) != kWord);
    }

    // The first start in folders set up wrongly or by someone else, and several at once.
    void starterMakesTheUsersFolderSafely_data() {
        QTest::addColumn<QString>("home");      // "@" stands for the test's folder
        QTest::addColumn<QString>("dataHome");  // XDG_DATA_HOME, unset when empty
        QTest::addColumn<bool>("linkPlanted");  // at the name a copy could go through
        QTest::addColumn<int>("starts");        // at once
        QTest::addColumn<QString>("runtime");   // where the program runs, empty for nowhere
        const QString usual = u"@/home/.local/share/zephyrane"_s;
        QTest::newRow("absolute data home")
            << u"@/home"_s << u"@/data"_s << false << 1 << u"@/data/zephyrane"_s;
        QTest::newRow("relative data home") << u"@/home"_s << u"data"_s << false << 1 << usual;
        QTest::newRow("data home like an option") << u"@/home"_s << u"-p"_s << false << 1 << usual;
        QTest::newRow("relative home") << u"home"_s << QString() << false << 1 << QString();
        QTest::newRow("link planted") << u"@/home"_s << QString() << true << 1 << usual;
        QTest::newRow("first starts at once") << u"@/home"_s << QString() << false << 16 << usual;
    }
    void starterMakesTheUsersFolderSafely() {
        QFETCH(QString, home);
        QFETCH(QString, dataHome);
        QFETCH(bool, linkPlanted);
        QFETCH(int, starts);
        QFETCH(QString, runtime);
        QTemporaryDir root;
        const auto inRoot = [&](QString path) { return path.replace(u'@', root.path()); };
        QVERIFY(makeStandInInstall(root.filePath(u"prefix"_s)));
        const QString someonesFile = root.filePath(u"someone's file"_s);
        if (linkPlanted) {
            const QString data = inRoot(runtime) + u"/Data"_s;
            QFile file(someonesFile);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::link(someonesFile, data + u"/Quran.MDB.new"_s));
        }
        QVERIFY(QDir(root.path()).mkpath(u"here"_s));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, inRoot(home));
        environment.remove(u"XDG_DATA_HOME"_s);
        if (!dataHome.isEmpty())
            environment.insert(u"XDG_DATA_HOME"_s, inRoot(dataHome));
        // The starts wait at a gate, a named pipe, and all go through at once when it opens.
        const QString gate = root.filePath(u"gate"_s);
        QCOMPARE(mkfifo(QFile::encodeName(gate).constData(), S_IRUSR | S_IWUSR), 0);
        QFile gateKeeper(gate);
        QVERIFY(gateKeeper.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int i = 0; i < starts; ++i) {
            auto& process = processes.emplace_back(std::make_unique<QProcess>());
            process->setProcessEnvironment(environment);
            process->setWorkingDirectory(root.filePath(u"here"_s));
            process->start(u"/bin/sh"_s, {u"-c"_s, u"read line <\"$0\"; exec \"$1\""_s, gate,
                                          root.filePath(u"prefix/bin/zephyrane"_s)});
            QVERIFY(process->waitForStarted());
        }
        QCOMPARE(gateKeeper.write(QByteArray(starts, '\n')), starts);
        for (auto& process : processes) {
            QVERIFY(process->waitForFinished(60000));
            const QString output = QString::fromLocal8Bit(process->readAll());
            const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
            if (runtime.isEmpty()) {
                QCOMPARE(process->exitCode(), 1);
                QVERIFY2(errors.contains(u"HOME"_s), qPrintable(errors));
                continue;
            }
            QVERIFY2(process->exitCode() == 0, qPrintable(errors));
            QCOMPARE(output, u"whole\n"_s + inRoot(runtime) + u'\n');
        }

        // Nothing made where it was started, no copy left beside the settings file, no file
        // written through a link.
        QCOMPARE(QDir(root.filePath(u"here"_s)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        if (runtime.isEmpty())
            return;
        QStringList expected{u"6.HTA"_s, u"AWAR.MDB"_s, u"Quran.MDB"_s, u"Tanzil-notices.txt"_s};
        if (linkPlanted)
            expected.insert(3, u"Quran.MDB.new"_s);
        QCOMPARE(QDir(inRoot(runtime) + u"/Data"_s)
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
                 expected);
        QVERIFY(!QFileInfo(inRoot(runtime) + u"/Data/Quran.MDB"_s).isSymLink());
        if (linkPlanted) {
            QFile file(someonesFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
