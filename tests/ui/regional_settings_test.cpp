// The regional settings the program reads at start-up, for the locale the environment names.
// Each case runs this binary again as a child with LC_ALL and LANG set, since the system
// locale is read once per process.
#include "platform/regional_settings.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>

class RegionalSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void systemLocale_data();
    void systemLocale();
};

void RegionalSettingsTest::systemLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("january");
    QTest::addColumn<QString>("december");
    QTest::addColumn<QString>("separator");
    QTest::newRow("Spanish") << "es_ES.UTF-8" << QString::fromUtf8("enero") << "diciembre"
                             << ":";
    // The nominative form, not the genitive "tammikuuta".
    QTest::newRow("Finnish") << "fi_FI.UTF-8" << QString::fromUtf8("tammikuu") << "joulukuu"
                             << ".";
    QTest::newRow("German") << "de_DE.UTF-8" << QString::fromUtf8("Januar") << "Dezember"
                            << ":";
    QTest::newRow("C") << "C"
                       << "January"
                       << "December"
                       << ":";
}

void RegionalSettingsTest::systemLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, january);
    QFETCH(QString, december);
    QFETCH(QString, separator);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.remove(QStringLiteral("LC_TIME"));
    env.remove(QStringLiteral("LANGUAGE"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-regional")});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines =
        QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0], january);
    QCOMPARE(lines[1], december);
    QCOMPARE(lines[2], separator);
}

int main(int argc, char* argv[]) {
    if (argc == 2 && qstrcmp(argv[1], "--print-regional") == 0) {
        const quillon::RegionalSettings s = quillon::LoadRegionalSettings();
        std::printf("%s\n%s\n%c\n", s.longMonthNames[0].c_str(), s.longMonthNames[11].c_str(),
                    s.timeSeparator);
        return 0;
    }
    QCoreApplication app(argc, argv);
    RegionalSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "regional_settings_test.moc"
