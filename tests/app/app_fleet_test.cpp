// Comparing with a file, the write settings and the fleet window, from the main window's
// menus through the virtual radio program.
#include "app_harness.h"

#include "app/frm_clone.h"
#include "app/frm_compare.h"
#include "link_support/link_fixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <signal.h>

using namespace tq8615;
using namespace tq8615::app;

class AppFleetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void compareWithShowsTheFieldThatDiffers();
    void compareOnlyWhatARadioHolds();
    void writeSettingsAreRememberedAndFollowed();
    void cloneWindowProgramsRadiosAndLogsThem();
    void cloneWindowProgramsSeveralPortsAtOnce_data();
    void cloneWindowProgramsSeveralPortsAtOnce();

private:
    // One temporary folder for the whole test object, removed when the object is destroyed; init
    // points the user's data location at it before every test so backups and the fleet log land
    // where the tests can read them.
    QTemporaryDir data_;  // the user's data folder: backups and the fleet log
};

void AppFleetTest::init()
{
    // Qt looks up the per-user data folder through XDG_DATA_HOME on Linux, so the backup folder
    // and clone-log.csv checked later are found under data_ as TQ8615/backups and
    // TQ8615/clone-log.csv.
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
}

void AppFleetTest::compareWithShowsTheFieldThatDiffers()
{
    Harness h;
    // The current document is saved first, so the file matches the model exactly and the edit
    // below is the only difference.
    const QString file = h.program.filePath(QStringLiteral("other.dat"));
    CollectingSink sink;
    QVERIFY(h.doc().SaveDataFile(file.toStdString(), sink));
    QVERIFY(h.doc().Model.ChannelExists(1));
    ChannelRecord& first = h.doc().Model.ChannelList[std::size_t(h.doc().Model.FindChannel(1))];
    const int16_t saved = first.EncodeCtcss;
    // The new value always differs from the old one, including negative values: 0 becomes 1, 5
    // becomes 6 and 50 becomes 1.
    first.EncodeCtcss = int16_t(first.EncodeCtcss % 50 + 1);
    // The file dialog is replaced so that "compare with" opens the file saved above without asking
    // the user.
    h.ctx->dialogs.openPath = [&](QWidget*, const QString&, const QString&) { return file; };
    QStringList rows;
    QString summary;
    // Running the compare window modally would block, so the stub reads the summary and every
    // table row, with cells joined by '|', and returns 1. Any other dialog returns 0 at once.
    h.ctx->dialogs.run = [&](QDialog& d) {
        auto* compare = qobject_cast<FrmCompare*>(&d);
        if (!compare)
            return 0;
        summary = compare->lblSummary->text();
        for (int r = 0; r < compare->tblDifferences->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < compare->tblDifferences->columnCount(); ++c)
                cells << compare->tblDifferences->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        return 1;
    };
    Child<QAction>(*h.window, "mnuFileCompare")->trigger();
    QCOMPARE(rows.size(), 1);
    // Exactly one difference is expected, named by section, record and field; the values that
    // follow the field are left unchecked because they depend on the starting tone.
    QVERIFY2(rows[0].startsWith(QStringLiteral("channels|channel 1|EncodeCtcss|")), qPrintable(rows[0]));

    // The same data again: equal.
    first.EncodeCtcss = saved;
    // With the value restored, the same file is compared again; an empty table and the "equal"
    // summary show that the compare does not keep stale rows.
    rows.clear();
    Child<QAction>(*h.window, "mnuFileCompare")->trigger();
    QVERIFY(rows.isEmpty());
    QCOMPARE(summary, h.ctx->language.text(BuiltinText::CompareEqual));
}

// A record only data files keep differs; with the box checked, only what a radio holds
// counts and the two are equal.
void AppFleetTest::compareOnlyWhatARadioHolds()
{
    Harness h;
    const QString file = h.program.filePath(QStringLiteral("other.dat"));
    CollectingSink sink;
    QVERIFY(h.doc().SaveDataFile(file.toStdString(), sink));
    // Only the two-tone entry name changes, so any row the compare shows comes from this record.
    h.doc().Model.TwoTone.Entries[1].Name = "TT2";
    h.ctx->dialogs.openPath = [&](QWidget*, const QString&, const QString&) { return file; };
    int before = -1, after = -1;
    bool checkedAtStart = true;
    QString summary;
    h.ctx->dialogs.run = [&](QDialog& d) {
        auto* compare = qobject_cast<FrmCompare*>(&d);
        if (!compare)
            return 0;
        checkedAtStart = compare->chkRadioOnly->isChecked();
        before = compare->tblDifferences->rowCount();
        // Space toggles the box, and the table is read again right after, so the filter must
        // refill the table during the key event without a later event-loop pass.
        QTest::keyClick(compare->chkRadioOnly, Qt::Key_Space);
        after = compare->tblDifferences->rowCount();
        summary = compare->lblSummary->text();
        return 1;
    };
    Child<QAction>(*h.window, "mnuFileCompare")->trigger();
    // The box starts unchecked, so by default file-only records count as differences.
    QVERIFY(!checkedAtStart);
    QCOMPARE(before, 1);
    QCOMPARE(after, 0);
    QCOMPARE(summary, h.ctx->language.text(BuiltinText::CompareEqual));
}

void AppFleetTest::writeSettingsAreRememberedAndFollowed()
{
    // A simulated radio runs as a separate process; its port path replaces the real serial port so
    // the write goes through the program's normal link code.
    test::RadioSimProcess sim({QStringLiteral("--unpaced"), QStringLiteral("--band"), QStringLiteral("2")});
    QVERIFY(sim.started());
    Harness h;
    frmMain& w = *h.window;
    h.ctx->comPort = sim.path();
    const Language& l = h.ctx->language;
    auto* verify = Child<QAction>(w, "MnuProVerify");
    auto* backup = Child<QAction>(w, "MnuProBackup");
    // The defaults are verify on and backup off; the test flips both to show that each setting is
    // followed and remembered.
    QVERIFY(verify->isCheckable() && verify->isChecked());
    QVERIFY(backup->isCheckable() && !backup->isChecked());

    verify->setChecked(false);
    backup->setChecked(true);
    // Only the write prompt needs an answer; the next two boxes are information that the harness
    // records.
    h.boxes.answers = {Answer::Ok};
    w.MnuProWrite_Click();
    QVERIFY(WaitForIdle(w));
    const QStringList texts = h.boxes.texts();
    // Three boxes in order: the write prompt, the backup notice and text 2005, which appears
    // because verify is off.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], l.text(BuiltinText::WritePrompt));
    QVERIFY2(texts[1].startsWith(l.text(BuiltinText::BackupSaved)), qPrintable(texts[1]));
    QCOMPARE(texts[2], l.LangText(2005));  // not read back
    const QDir backups(data_.filePath(QStringLiteral("TQ8615/backups")));
    QCOMPARE(backups.entryList(QDir::Files).size(), 1);
    // The backup notice names the one file written into the backups folder.
    QVERIFY(texts[1].contains(backups.entryList(QDir::Files).front()));

    // Another window of the same user finds the settings as they were left.
    frmMain second(*h.ctx);
    // A new main window on the same context reads the flipped settings, so they are stored rather
    // than held by the first window.
    QVERIFY(!Child<QAction>(second, "MnuProVerify")->isChecked());
    QVERIFY(Child<QAction>(second, "MnuProBackup")->isChecked());
}

void AppFleetTest::cloneWindowProgramsRadiosAndLogsThem()
{
    test::RadioSimProcess sim({QStringLiteral("--unpaced"), QStringLiteral("--band"), QStringLiteral("2")});
    QVERIFY(sim.started());
    Harness h;
    frmMain& w = *h.window;
    h.ctx->comPort = sim.path();
    QString log;
    QString counts;
    bool countLocked = false;
    h.ctx->dialogs.run = [&](QDialog& d) {
        auto* clone = qobject_cast<FrmClone*>(&d);
        if (!clone)
            return 0;
        auto countsSay = [&](const QString& text) {
            // Polls the count label for up to 20 s, because programming runs while the dialog
            // stays up inside the stubbed run.
            QDeadlineTimer deadline(20000);
            while (!clone->lblCounts->text().contains(text) && !deadline.hasExpired())
                QTest::qWait(20);
            return clone->lblCounts->text().contains(text);
        };
        clone->spnCount->setValue(2);  // the loop ends by itself after the second radio
        clone->CommandStart->click();
        // Read right after Start: the count is locked for as long as the run lasts.
        countLocked = !clone->spnCount->isEnabled();
        if (countsSay(QStringLiteral("done: 1"))) {
            // The simulator is driven by signals; the wait between them lets the window notice the
            // first radio leave before the next signal.
            sim.signal(SIGUSR1);
            QTest::qWait(800);  // the window sees the radio go
            sim.signal(SIGUSR2);
            countsSay(QStringLiteral("done: 2"));
        }
        QDeadlineTimer deadline(5000);
        // Close is enabled again only when the loop ends, so waiting for it makes the log and
        // counts final.
        while (!clone->CommandClose->isEnabled() && !deadline.hasExpired())
            QTest::qWait(20);
        log = clone->txtLog->toPlainText();
        counts = clone->lblCounts->text();
        return 0;
    };
    Child<QAction>(w, "MnuProClone")->trigger();
    QCOMPARE(counts, QStringLiteral("Radios done: 2    failed: 0"));
    QVERIFY(countLocked);
    const QStringList lines = log.split(QLatin1Char('\n'));
    // One leading line, then one line per radio, each with its serial and the result "verified".
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].contains(QStringLiteral(",SIM8615000001,verified,")), qPrintable(log));
    QVERIFY2(lines[2].contains(QStringLiteral(",SIM8615000002,verified,")), qPrintable(log));
    QFile file(data_.filePath(QStringLiteral("TQ8615/clone-log.csv")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The log file on disk holds the same text as the window, apart from the trailing newline that
    // trimmed() drops.
    QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), log);
    QVERIFY(!w.runActive());
}

void AppFleetTest::cloneWindowProgramsSeveralPortsAtOnce_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
}

// Three ports at once: the first radio is done, the second pulled away mid-write, the third
// still writing (a radio at the line's real speed). Each row says so in words and colour;
// with TQ8615_SCREENSHOTS set, the window is saved there as it looks then.
void AppFleetTest::cloneWindowProgramsSeveralPortsAtOnce()
{
    QFETCH(QString, locale);
    test::RadioSimProcess quick({QStringLiteral("--unpaced"), QStringLiteral("--radios"), QStringLiteral("2"),
                                 QStringLiteral("--off-mid-write"), QStringLiteral("200001")});
    // Held by a pointer so that it can be destroyed during the run to mimic a pulled cable.
    auto slow = std::make_unique<test::RadioSimProcess>(QStringList{});
    QVERIFY(quick.started() && slow->started());
    // Two ports from the quick simulator plus the slow one make the three rows the stub expects.
    const QStringList ports = quick.paths() + QStringList{slow->path()};
    Harness h(locale, ports);
    frmMain& w = *h.window;
    h.ctx->comPort = ports[0];
    QStringList states;
    QString counts, log;
    QColor doneColour, failedColour;
    h.ctx->dialogs.run = [&](QDialog& d) {
        auto* clone = qobject_cast<FrmClone*>(&d);
        if (!clone)
            return 0;
        clone->show();
        QTableWidget* rows = clone->grdPorts;
        // With any other row count the stub returns without recording states, and the size check
        // after the trigger fails.
        if (rows->rowCount() != 3)
            return 0;
        for (int r = 0; r < 3; ++r)
            rows->item(r, FrmClone::kPortColumn)->setCheckState(Qt::Checked);
        clone->spnCount->setValue(3);
        clone->CommandStart->click();
        const auto stateOf = [rows](int r) { return rows->item(r, FrmClone::kStateColumn)->text(); };
        const Language& l = h.ctx->language;
        // Only the text before the first '%' is matched, so a row whose placeholder has been
        // filled in with progress still matches.
        const QString writing = l.text(BuiltinText::ClonePortWriting).section(QLatin1Char('%'), 0, 0);
        QDeadlineTimer deadline(30000);
        // Waits up to 30 s for the mix of done, failed and writing that the screenshot and checks
        // need.
        while (!deadline.hasExpired() && !(stateOf(0) == l.text(BuiltinText::ClonePortDone) &&
                                           stateOf(1).startsWith(l.text(BuiltinText::ClonePortFailed).section(QLatin1Char('%'), 0, 0)) &&
                                           stateOf(2).startsWith(writing)))
            QTest::qWait(50);
        QTest::qWait(1500);  // the slow radio some way into its write
        for (int r = 0; r < 3; ++r)
            states << stateOf(r);
        doneColour = rows->item(0, FrmClone::kStateColumn)->background().color();
        failedColour = rows->item(1, FrmClone::kStateColumn)->background().color();
        if (const QByteArray folder = qgetenv("TQ8615_SCREENSHOTS"); !folder.isEmpty())
            clone->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/fleet-window-%1.png").arg(locale));
        // Destroying the slow simulator ends its port's write, so every loop finishes and
        // isRunning turns false.
        slow.reset();  // its cable pulled: the last port fails too and the loops end
        QDeadlineTimer end(20000);
        while (clone->isRunning() && !end.hasExpired())
            QTest::qWait(50);
        counts = clone->lblCounts->text();
        log = clone->txtLog->toPlainText();
        return 0;
    };
    Child<QAction>(w, "MnuProClone")->trigger();
    const Language& l = h.ctx->language;
    QCOMPARE(states.size(), 3);
    QCOMPARE(states[0], l.text(BuiltinText::ClonePortDone));
    QVERIFY2(states[1].startsWith(l.text(BuiltinText::ClonePortFailed).section(QLatin1Char('%'), 0, 0)), qPrintable(states[1]));
    QVERIFY2(states[2].startsWith(l.text(BuiltinText::ClonePortWriting).section(QLatin1Char('%'), 0, 0)), qPrintable(states[2]));
    QVERIFY(doneColour.green() > doneColour.red());
    QVERIFY(failedColour.red() > failedColour.green());
    // One radio done and two failed: the cut-off quick radio and the slow one.
    QCOMPARE(counts, l.text(BuiltinText::CloneCounts).arg(1).arg(2));
    const QStringList lines = log.split(QLatin1Char('\n'));
    // One leading line plus one line for each of the three results.
    QCOMPARE(lines.size(), 4);
    // Each serial is tied to its port, so the log shows which port gave which result.
    QVERIFY2(log.contains(QStringLiteral(",%1,SIM8615100001,verified,").arg(ports[0])), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral(",%1,SIM8615200001,failed,").arg(ports[1])), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral(",%1,SIM8615000001,failed,").arg(ports[2])), qPrintable(log));
}

QTEST_MAIN(AppFleetTest)
#include "app_fleet_test.moc"
