// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings the program reads at start-up, and Qt's own texts in the language of
// the locale the environment names. Each case runs this binary again as a child with LC_ALL
// and LANG set, since the system locale is read once per process.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdio>

#include "platform/qt_translations.h"
#include "platform/system_regional_settings.h"
#include "ui/error_box.h"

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
    QTest::addColumn<QString>("qtCancel");  // Qt's own "Cancel", as its dialogs show it
    QTest::newRow("Spanish") << "es_ES.UTF-8" << QString::fromUtf8("enero") << "diciembre"
                             << ":"
                             << "Cancelar";
    // The nominative form, not the genitive "tammikuuta".
    QTest::newRow("Finnish") << "fi_FI.UTF-8" << QString::fromUtf8("tammikuu") << "joulukuu"
                             << "."
                             << "Peru";
    QTest::newRow("German") << "de_DE.UTF-8" << QString::fromUtf8("Januar") << "Dezember"
                            << ":"
                            << "Abbrechen";
    QTest::newRow("C") << "C"
                       << "January"
                       << "December"
                       << ":"
                       << "Cancel";
}

void RegionalSettingsTest::systemLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, january);
    QFETCH(QString, december);
    QFETCH(QString, separator);
    QFETCH(QString, qtCancel);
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
    QVERIFY(lines.size() >= 5);
    QCOMPARE(lines[0], january);
    QCOMPARE(lines[1], december);
    QCOMPARE(lines[2], separator);
    QCOMPARE(lines[3], qtCancel);
    // The error box tells the user to press OK or Cancel: its buttons keep those names.
    QCOMPARE(lines[4], QStringLiteral("OK Cancel"));
}

int main(int argc, char* argv[]) {
    if (argc == 2 && qstrcmp(argv[1], "--print-regional") == 0) {
        const quillon::RegionalSettings s = quillon::LoadRegionalSettings();
        std::printf("%s\n%s\n%c\n", s.longMonthNames[0].c_str(), s.longMonthNames[11].c_str(),
                    s.timeSeparator);
        QApplication app(argc, argv);
        quillon::InstallQtTranslations(app);
        quillon::ErrorMessageBox box(QStringLiteral("quillon"), QStringLiteral("texto"));
        std::printf("%s\n%s %s\n",
                    qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")),
                    qPrintable(box.button(QMessageBox::Ok)->text()),
                    qPrintable(box.button(QMessageBox::Cancel)->text()));
        return 0;
    }
    QCoreApplication app(argc, argv);
    RegionalSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "regional_settings_test.moc"
