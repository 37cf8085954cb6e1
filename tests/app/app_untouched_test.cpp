// What the user did not touch reaches the radio as it was: every editor opened and closed
// with OK without touching anything stores nothing new, on rich models, on the stored
// combinations that once broke, and on models decoded from random radio images. Cancel,
// Escape and the title bar's close store nothing even with typed text pending, and a box's
// leave rule gives the same result however the box is left.
#include "app_harness.h"
#include "support/fixtures.h"

#include "app/editor_list.h"
#include "editors/frm_ch_edit.h"
#include "model/channel_edit.h"
#include "model/compare.h"
#include "model/dtmf_edit.h"
#include "model/five_tone_codes.h"
#include "model/five_tone_rules.h"
#include "model/freq_codec.h"
#include "model/key_functions.h"
#include "model/option_fields.h"
#include "model/option_rules.h"
#include "model/two_tone.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <random>

#ifndef TQ_UNTOUCHED_RANDOM_MODELS
#define TQ_UNTOUCHED_RANDOM_MODELS 1000
#endif

namespace tq8615::app {

namespace {

// The setting editors (the factory window is no editor of the model).
std::vector<const EditorEntry*> SettingEditors()
{
    std::vector<const EditorEntry*> editors;
    for (const EditorEntry& e : EditorList())
        if (e.menu == EditorMenu::Edit)
            editors.push_back(&e);
    return editors;
}

int ShownPosition(int value, int items) { return value >= 0 && value < items ? value : 0; }

bool CallListEntryPresent(const FiveToneSettings& s, int index)
{
    return index >= 0 && index < kFiveToneListSize && s.CallList[static_cast<std::size_t>(index)].IsEmpty == 0;
}

const OptionField& OptionControl(int control)
{
    for (const OptionField& f : kOptionFields)
        if (f.control == control)
            return f;
    qFatal("no option control %d", control);
}

// The only changes an untouched OK may make: each window's own rules applied to stored data
// that breaks them. Everything else must come back as it was.
namespace allowed {

void ChannelEditor(EditingModel& m, int channel, bool twoToneOffered)
{
    if (const int at = m.FindChannel(channel); at >= 0) {
        ChannelRecord& r = m.ChannelList[static_cast<std::size_t>(at)];
        // Two exclusive boxes both set: the one loaded last wins.
        if (r.Reverse != 0 && r.Talkaround != 0)
            r.Reverse = 0;
        if (ShownPosition(r.DtmfPttIdMode, 4) > 0 && ShownPosition(r.FiveTonePttIdMode, 4) > 0)
            r.DtmfPttIdMode = 0;
        // A squelch mode the list does not offer.
        const int subAudio = ShownPosition(r.Reverse != 0 ? r.EncodeType : r.DecodeType, 3);
        const bool signalling = r.OptSigType == kOptSigDtmf || r.OptSigType == kOptSigFiveTone ||
                                (r.OptSigType == kOptSigTwoTone && twoToneOffered);
        const std::vector<int> offered = SquelchModeItems(subAudio > 0, signalling);
        if (std::find(offered.begin(), offered.end(), r.SquelchMode) == offered.end())
            r.SquelchMode = 0;
        // A 5-tone index on an empty call-list entry, where the list shows it.
        if (r.OptSigType == kOptSigFiveTone && !CallListEntryPresent(m.FiveTone, r.FiveToneIndex)) {
            int lowest = 0;
            while (lowest < kFiveToneListSize && !CallListEntryPresent(m.FiveTone, lowest))
                ++lowest;
            r.FiveToneIndex = static_cast<int16_t>(lowest < kFiveToneListSize ? lowest : 0);
        }
    }
    // Working channels that name a missing channel.
    FixWorkingChannels(m.Options, m);
}

void OptionEditor(EditingModel& m)
{
    // The channel lock forces the display mode to the channel number.
    const std::vector<int> channels = MemoryChannelNumbers(m);
    const OptionField& lock = OptionControl(0);
    const OptionField& display = OptionControl(1);
    if (ShownIndex(lock.items, Get(m.Options, lock), channels) == kLockedItem)
        Set(m.Options, display, StoredValue(display.items, kChannelNumberItem, channels));
}

void KeyEditor(EditingModel& m)
{
    // A code without a name is stored as the item shown for it.
    for (int16_t& code : m.Options.KeyFunction)
        if (code < kFirstKeyFunction || code >= kNullKeyFunction)
            code = kNullKeyFunction;
    for (int16_t& code : m.Options.ShortcutKeyFunction)
        if (code <= kFirstKeyFunction || code > kLastShortcutFunction)
            code = kFirstKeyFunction + 1;
}

void DtmfEditor(EditingModel& m)
{
    // Values the lists and the own identity box cannot show.
    ShowDtmfFromModel(m.Dtmf);
}

void FiveToneEditor(EditingModel& m)
{
    FiveToneSettings& s = m.FiveTone;
    if (s.ToneLength < 30 || s.ToneLength > 120)
        s.ToneLength = 70;
    // Digit counts, standards and tone lengths outside what a row can show.
    RepairCode(s.PttIdBegin);
    RepairCode(s.PttIdEnd);
    for (FiveToneCode& entry : s.CallList)
        RepairCode(entry);
    RevalidateFiveToneIndexes(m, s);
}

void TwoToneEditor(EditingModel& m) { RecheckSignalCodes(m, m.TwoTone, m.FiveTone); }

void Apply(const EditorEntry& e, EditingModel& m, int channel, bool twoToneOffered)
{
    const QString& item = e.menuItem;
    if (item == QLatin1String("mnuEditCH"))
        ChannelEditor(m, channel, twoToneOffered);
    else if (item == QLatin1String("MnuViewSetMode"))
        OptionEditor(m);
    else if (item == QLatin1String("MnuViewKey"))
        KeyEditor(m);
    else if (item == QLatin1String("MnuViewDTMF"))
        DtmfEditor(m);
    else if (item == QLatin1String("MnuView5Tone"))
        FiveToneEditor(m);
    else if (item == QLatin1String("MnuView2Tone"))
        TwoToneEditor(m);
}

}  // namespace allowed

// Shows a window active, as the user sees it, so that focus and leave rules take part.
void ShowActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("%s did not become active", qPrintable(w.objectName()));
}

void ClickButton(QWidget& w, const char* name) { QTest::mouseClick(Child<QPushButton>(w, name), Qt::LeftButton); }

// The special call windows answered the same way: OK without touching anything, and Cancel
// when OK leaves the window open.
void AnswerSpecialCallsUntouched(Harness& h)
{
    h.ctx->dialogs.run = [](QDialog& d) {
        ShowActive(d);
        ClickButton(d, "CommandOK");
        if (d.isVisible())
            d.reject();
        return d.result();
    };
}

struct Outcome {
    bool accepted = false;
    EditingModel model;
    QStringList shownByOk;  // the message boxes the window showed on OK
};

// Opens the editor on the harness's model and clicks OK (its special calls first) without
// touching anything else.
Outcome OkUntouched(Harness& h, const EditorEntry& e, int channel)
{
    h.ctx->CurrentChannel = channel;
    const std::unique_ptr<QDialog> w = e.make(*h.ctx, nullptr);
    ShowActive(*w);
    if (e.menuItem == QLatin1String("MnuViewDTMF"))
        ClickButton(*w, "CommandSpecial");
    if (e.menuItem == QLatin1String("MnuView5Tone"))
        for (const char* special : {"Command1", "Command2", "Command3"})
            ClickButton(*w, special);
    const qsizetype before = h.boxes.shown.size();
    ClickButton(*w, "CommandOK");
    Outcome outcome{w->result() == QDialog::Accepted, h.doc().Model, {}};
    // The main window's redraw reports stored values it cannot show; that is not the editor's.
    for (qsizetype i = before; i < h.boxes.shown.size(); ++i)
        if (h.boxes.shown[i].parent != h.window.get())
            outcome.shownByOk << h.boxes.shown[i].text;
    if (w->isVisible())
        w->reject();
    return outcome;
}

DataFileBytes FileBytesOf(Document& doc, const EditingModel& model)
{
    const EditingModel kept = doc.Model;
    doc.Model = model;
    const DataFileBytes bytes = doc.FileBytes();
    doc.Model = kept;
    return bytes;
}

std::optional<RadioImage> ImageOf(EditingModel model)
{
    RadioImage image;
    BlockUsageMap map;
    CollectingSink sink;
    if (!EncodeModelToImage(model, image, map, sink))
        return std::nullopt;
    return image;
}

std::string Describe(const EditingModel& expected, const EditingModel& actual)
{
    std::string text;
    for (const Difference& d : CompareConfigurations(expected, actual, {.paddingCounts = true}))
        text += "\n  " + DifferenceLine(d);
    return text.empty() ? std::string("\n  (no field differs; the bytes do)") : text;
}

// The property for one model: each editor in turn, from the same start. Returns the number
// of windows that accepted their OK; a failure names the case, the editor and every field
// that changed.
int CheckEveryEditor(Harness& h, const EditingModel& model, const std::vector<int>& channels, const QString& label)
{
    int accepted = 0;
    const bool twoTone = TwoToneOffered(h.ctx->featureFlags);
    for (const EditorEntry* e : SettingEditors()) {
        const std::vector<int> onChannels = e->onChannel ? channels : std::vector<int>{0};
        for (int channel : onChannels) {
            h.doc().Model = model;
            h.doc().TakeSnapshot();
            const DataFileBytes saved = h.doc().FileBytes();
            const Outcome outcome = OkUntouched(h, *e, channel);
            EditingModel expected = model;
            if (outcome.accepted) {
                ++accepted;
                allowed::Apply(*e, expected, channel, twoTone);
            }
            const std::string where = label.toStdString() + ", " + e->menuItem.toStdString() +
                                      (e->onChannel ? " channel " + std::to_string(channel) : std::string());
            const DataFileBytes expectedBytes = FileBytesOf(h.doc(), expected);
            const bool same = outcome.model == expected && h.doc().FileBytes() == expectedBytes &&
                              ImageOf(outcome.model) == ImageOf(expected);
            if (!same) {
                QTest::qFail((where + ": an untouched OK changed" + Describe(expected, outcome.model)).c_str(), __FILE__,
                             __LINE__);
                return accepted;
            }
            if (h.doc().IsModelModified() != (expectedBytes != saved)) {
                QTest::qFail((where + ": the modified state is wrong").c_str(), __FILE__, __LINE__);
                return accepted;
            }
            // Refusals explain themselves; an accepted untouched OK has nothing to say.
            if (outcome.accepted && !outcome.shownByOk.isEmpty()) {
                QTest::qFail((where + ": an untouched OK showed \"" + outcome.shownByOk.join(QStringLiteral("\", \"")).toStdString() + "\"").c_str(),
                             __FILE__, __LINE__);
                return accepted;
            }
        }
    }
    return accepted;
}

// A harness that offers every editor, the 2-tone one included.
std::unique_ptr<Harness> EditorHarness()
{
    auto h = std::make_unique<Harness>();
    h->ctx->featureFlags[kTwoToneFeatureFlag] = 1;
    AnswerSpecialCallsUntouched(*h);
    return h;
}

ChannelRecord& FirstChannel(EditingModel& m) { return ChannelOf(m, 1); }

// A default model with channel 1 changed by `change`.
EditingModel WithChannel1(const std::function<void(ChannelRecord&, EditingModel&)>& change)
{
    Harness h;
    EditingModel m = h.doc().Model;
    change(FirstChannel(m), m);
    return m;
}


// The messages a window showed since `from`, leaving out the main window's own reports.
QStringList ShownBy(const Harness& h, qsizetype from)
{
    QStringList texts;
    for (qsizetype i = from; i < h.boxes.shown.size(); ++i)
        if (h.boxes.shown[i].parent != h.window.get())
            texts << h.boxes.shown[i].text;
    return texts;
}

void TypeInto(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QCoreApplication::processEvents();  // entering a box selects its whole text, just after the click
    box->selectAll();                   // also in the box that had the focus already
    QTest::keyClicks(box, text);
}

// How the user leaves a box.
enum class Leave { Tab, Enter, ClickOther, ClickOk };

struct LeaveCase {
    const char* name;
    const char* editor;   // menu item
    int channel;
    std::function<void(EditingModel&)> prepare;
    const char* box;
    const char* typed;
    const char* other;    // a control a click may leave the box for
    std::function<void(const EditingModel&)> check;  // what the edit stores
    bool warns = false;   // the typed value is refused with a warning
};

// Types into the box, leaves it as told and clicks OK; the model and the messages shown.
std::pair<EditingModel, QStringList> EditAndLeave(Harness& h, const LeaveCase& c, const EditingModel& start, Leave leave)
{
    h.doc().Model = start;
    h.ctx->CurrentChannel = c.channel;
    const qsizetype from = h.boxes.shown.size();
    for (const EditorEntry& e : EditorList()) {
        if (e.menuItem != QLatin1String(c.editor))
            continue;
        const std::unique_ptr<QDialog> w = e.make(*h.ctx, nullptr);
        ShowActive(*w);
        auto* box = Child<QLineEdit>(*w, c.box);
        TypeInto(box, QString::fromLatin1(c.typed));
        switch (leave) {
        case Leave::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Leave::ClickOther: QTest::mouseClick(Child<QWidget>(*w, c.other), Qt::LeftButton); break;
        case Leave::ClickOk: break;
        }
        ClickButton(*w, "CommandOK");
        if (w->isVisible())
            QTest::qFail("OK did not close the window", __FILE__, __LINE__);
    }
    return {h.doc().Model, ShownBy(h, from)};
}

EditingModel Prepared(const LeaveCase& c)
{
    Harness h;
    EditingModel m = h.doc().Model;
    c.prepare(m);
    return m;
}

void SetFiveToneCode(FiveToneCode& entry, const std::string& code)
{
    entry.Code = code;
    entry.DigitCount = static_cast<uint8_t>(code.size());
}

const std::vector<LeaveCase>& LeaveCases()
{
    const auto channel1 = [](EditingModel& m) {
        ChannelRecord& r = ChannelOf(m, 1);
        r.RxFreq = FreqTextToDigits("145.50000");
        r.ShiftMode = kSimplex;
        r.TxFreq = FreqTextToDigits("0.00000");
    };
    static const std::vector<LeaveCase> cases = {
        {"receive", "mnuEditCH", 1, channel1, "Text1_0", "145.7", "Text1_2",
         [](const EditingModel& m) { QCOMPARE(std::string(ChannelOf(m, 1).RxFreq.raw()), std::string("014570000")); }},
        {"transmit", "mnuEditCH", 1, channel1, "Text1_10", "145.9", "Text1_2",
         [](const EditingModel& m) {
             QCOMPARE(ChannelOf(m, 1).ShiftMode, int16_t{1});
             QCOMPARE(std::string(ChannelOf(m, 1).TxFreq.raw()), std::string("000040000"));
         }},
        // Out of band: back to the transmit frequency the channel had, the shift kept.
        {"transmit out of band", "mnuEditCH", 1,
         [](EditingModel& m) {
             ChannelRecord& r = ChannelOf(m, 1);
             r.RxFreq = FreqTextToDigits("145.50000");
             r.ShiftMode = 1;
             r.TxFreq = FreqTextToDigits("0.40000");
         },
         "Text1_10", "150", "Text1_2",
         [](const EditingModel& m) {
             QCOMPARE(ChannelOf(m, 1).ShiftMode, int16_t{1});
             QCOMPARE(std::string(ChannelOf(m, 1).TxFreq.raw()), std::string("000040000"));
             QCOMPARE(std::string(ChannelOf(m, 1).RxFreq.raw()), std::string("014550000"));
         },
         true},
        {"user CTCSS", "mnuEditCH", 1, channel1, "Text2", "30", "Text1_2",
         [](const EditingModel& m) { QCOMPARE(ChannelOf(m, 1).UserCtcss, int16_t{500}); }},
        {"5-tone own identity", "MnuView5Tone", 0,
         [](EditingModel& m) {
             m.FiveTone.SelfId = std::string("12345") + '\0';
             SetFiveToneCode(m.FiveTone.PttIdBegin, "E612345");
             m.FiveTone.CallList[0].IsEmpty = 0;
             SetFiveToneCode(m.FiveTone.CallList[0], "E612345");
         },
         "Text2", "54321", "Text5",
         [](const EditingModel& m) {
             QCOMPARE(m.FiveTone.SelfId.trimmed(), std::string("54321"));
             QCOMPARE(m.FiveTone.PttIdBegin.Code.trimmed(), std::string("E654321"));
             QCOMPARE(m.FiveTone.CallList[0].Code.trimmed(), std::string("E654321"));
         }},
        {"5-tone PTT-ID code", "MnuView5Tone", 0, [](EditingModel& m) { m.FiveTone.SelfId = std::string("12345") + '\0'; },
         "Text4_0", "112", "Text5",
         [](const EditingModel& m) { QCOMPARE(m.FiveTone.PttIdBegin.Code.trimmed(), std::string("1E2")); }},
        {"DTMF own identity", "MnuViewDTMF", 0,
         [](EditingModel& m) { m.Dtmf.DtmfCodes[0] = {std::string_view("700E000"), 7}; },
         "Text3", "45", "Text2_1",
         [](const EditingModel& m) {
             QCOMPARE(m.Dtmf.DtmfId.trimmed(), std::string("450"));
             QCOMPARE(m.Dtmf.DtmfCodes[0].Digits.trimmed(), std::string("700E450"));
         }},
        {"2-tone tone", "MnuView2Tone", 0, [](EditingModel&) {}, "Text2_0", "100", "Text2_1",
         [](const EditingModel& m) {
             QCOMPARE(int{m.TwoTone.Header[12]}, 0x40);  // 288.0 Hz
             QCOMPARE(int{m.TwoTone.Header[13]}, 0x0B);
         }},
    };
    return cases;
}
}  // namespace

class UntouchedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void richModels()
    {
        const auto h = EditorHarness();
        for (int band = 0; band < 3; ++band) {
            const EditingModel m = test::RichModel(band);
            CheckEveryEditor(*h, m, {1, 2, 9, 100, 200, 201, 202, 203}, QStringLiteral("rich model %1").arg(band));
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The stored combinations that once came back changed.
    void storedCombinations_data()
    {
        QTest::addColumn<int>("combination");
        const char* names[] = {"reverse, CTCSS encode, mode 1",    "talk-around, CTCSS decode, mode 1",
                               "talk-around, DTMF, mode 4",         "hidden DCS codes",
                               "hidden DTMF code",                  "hidden 2-tone code",
                               "hidden 5-tone code",                "channel lock on",
                               "reverse and talk-around both set",  "both PTT-ID lists set",
                               "same-band split"};
        for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void storedCombinations()
    {
        QFETCH(int, combination);
        const std::function<void(ChannelRecord&, EditingModel&)> changes[] = {
            [](ChannelRecord& r, EditingModel&) { r.Reverse = 1; r.EncodeType = kSubAudioCtcss; r.SquelchMode = 1; },
            [](ChannelRecord& r, EditingModel&) { r.Talkaround = 1; r.DecodeType = kSubAudioCtcss; r.SquelchMode = 1; },
            [](ChannelRecord& r, EditingModel&) {
                r.Talkaround = 1; r.DecodeType = kSubAudioCtcss; r.OptSigType = kOptSigDtmf; r.SquelchMode = 4;
            },
            [](ChannelRecord& r, EditingModel&) { r.DecodeType = kSubAudioCtcss; r.DecodeDcs = 103; r.EncodeDcs = 207; },
            [](ChannelRecord& r, EditingModel&) { r.OptSigType = kOptSigOff; r.DtmfIndex = 7; },
            [](ChannelRecord& r, EditingModel&) { r.OptSigType = kOptSigDtmf; r.TwoToneIndex = 9; },
            [](ChannelRecord& r, EditingModel& m) {
                r.OptSigType = kOptSigOff;
                r.FiveToneIndex = 4;
                m.FiveTone.CallList[1].IsEmpty = 0;
            },
            [](ChannelRecord&, EditingModel& m) { Set(m.Options, OptionControl(0), 1); },
            [](ChannelRecord& r, EditingModel&) { r.Reverse = 1; r.Talkaround = 1; },
            [](ChannelRecord& r, EditingModel&) { r.DtmfPttIdMode = 1; r.FiveTonePttIdMode = 2; },
            [](ChannelRecord& r, EditingModel&) {
                r.RxFreq = FreqTextToDigits("145.50000");
                r.ShiftMode = kSplit;
                r.TxFreq = FreqTextToDigits("145.10000");
            },
        };
        const auto h = EditorHarness();
        CheckEveryEditor(*h, WithChannel1(changes[combination]), {1}, QString::fromLatin1(QTest::currentDataTag()));
    }

    // A box's leave rule gives the same result whether the user leaves it by Tab, Enter, a
    // click on another control or by clicking OK straight away.
    void leaveRulesAgreeWithOk_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(LeaveCases().size()); ++i)
            QTest::newRow(LeaveCases()[static_cast<std::size_t>(i)].name) << i;
    }
    void leaveRulesAgreeWithOk()
    {
        QFETCH(int, index);
        const LeaveCase& c = LeaveCases()[static_cast<std::size_t>(index)];
        const auto h = EditorHarness();
        const EditingModel start = Prepared(c);
        const auto [byTab, tabMessages] = EditAndLeave(*h, c, start, Leave::Tab);
        c.check(byTab);
        QCOMPARE(!tabMessages.isEmpty(), c.warns);
        const std::pair<Leave, const char*> others[] = {
            {Leave::Enter, "Enter"}, {Leave::ClickOther, "a click elsewhere"}, {Leave::ClickOk, "OK straight away"}};
        for (const auto& [leave, how] : others) {
            const auto [model, messages] = EditAndLeave(*h, c, start, leave);
            QVERIFY2(model == byTab, qPrintable(QStringLiteral("left by %1, not by Tab:").arg(QString::fromLatin1(how)) +
                                                QString::fromStdString(Describe(byTab, model))));
            QCOMPARE(messages, tabMessages);
        }
    }

    // Cancel, Escape and the title bar's close store nothing and show nothing, whatever box
    // holds typed text.
    void closingWithPendingText_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("way");
        const char* ways[] = {"Cancel", "Escape", "close"};
        for (const EditorEntry* e : SettingEditors())
            for (int way = 0; way < 3; ++way)
                QTest::newRow(qPrintable(e->menuItem + QLatin1Char(' ') + QString::fromLatin1(ways[way])))
                    << e->menuItem << way;
    }
    void closingWithPendingText()
    {
        QFETCH(QString, editor);
        QFETCH(int, way);
        const auto h = EditorHarness();
        h->doc().Model = test::RichModel(2);
        const EditingModel start = h->doc().Model;
        for (const EditorEntry* e : SettingEditors()) {
            if (e->menuItem != editor)
                continue;
            h->ctx->CurrentChannel = 1;
            for (int i = 0;; ++i) {
                const std::unique_ptr<QDialog> w = e->make(*h->ctx, nullptr);
                ShowActive(*w);
                // A grid's cell editor counts among the boxes once a cell is entered.
                if (auto* grid = w->findChild<QTableWidget*>())
                    grid->setCurrentCell(0, 1);
                QList<QLineEdit*> open;
                for (QLineEdit* box : w->findChildren<QLineEdit*>())
                    if (box->isVisible() && box->isEnabled())
                        open << box;
                // Without a box, a changed list is what is pending.
                if (i > 0 && i >= open.size())
                    break;
                QWidget* pending = open.isEmpty() ? static_cast<QWidget*>(w->findChild<QComboBox*>()) : open[i];
                const qsizetype from = h->boxes.shown.size();
                if (open.isEmpty())
                    QTest::keyClick(pending, Qt::Key_Down);
                else
                    TypeInto(open[i], QStringLiteral("1"));
                if (way == 0)
                    ClickButton(*w, "CommandCancel");
                else if (way == 1)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                else
                    w->close();
                const QString where = pending->objectName();
                QVERIFY2(!w->isVisible(), qPrintable(where + QStringLiteral(": the window stayed open")));
                QVERIFY2(h->doc().Model == start, qPrintable(where + QString::fromStdString(Describe(start, h->doc().Model))));
                const QStringList shown = ShownBy(*h, from);
                QVERIFY2(shown.isEmpty(), qPrintable(where + QStringLiteral(" showed ") + shown.join(QLatin1Char(','))));
            }
        }
    }

    // Emptying the receive box keeps the focus in it: what the user types next goes there,
    // and the channel stays.
    void emptiedReceiveKeepsTheFocus()
    {
        const auto h = EditorHarness();
        h->ctx->CurrentChannel = 1;
        FrmCHEdit w(*h->ctx);
        ShowActive(w);
        auto* rx = Child<QLineEdit>(w, "Text1_0");
        QTest::mouseClick(rx, Qt::LeftButton);
        QTest::keyClick(rx, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(rx, Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), rx);
        QVERIFY(!Child<QLineEdit>(w, "Text1_10")->isEnabled());
        QTest::keyClicks(rx, QStringLiteral("436.1"));
        QTest::keyClick(rx, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != Child<QPushButton>(w, "CommandOK"));
        ClickButton(w, "CommandOK");
        QCOMPARE(std::string(ChannelOf(h->doc().Model, 1).RxFreq.raw()), std::string("043610000"));
    }

    void randomModels()
    {
        // Random radio images, through the repair a radio read makes, with random 2-tone
        // blocks; most own identities are five digits so that the 5-tone window accepts OK.
        const auto h = EditorHarness();
        std::mt19937_64 random(22);
        int accepted = 0, channelRuns = 0;
        for (int round = 0; round < TQ_UNTOUCHED_RANDOM_MODELS; ++round) {
            RadioImage image = test::RandomRadioImage(random);
            CollectingSink sink;
            h->doc().AcceptRadioRead(round % 3, image, sink);
            EditingModel m = h->doc().Model;
            if (random() % 4 != 0) {
                std::string id;
                for (int k = 0; k < kSelfIdDigits; ++k)
                    id += static_cast<char>('0' + random() % 10);
                m.FiveTone.SelfId = id + '\0';
            }
            for (uint8_t& b : m.TwoTone.Header)
                b = static_cast<uint8_t>(random());
            for (TwoToneEntry& entry : m.TwoTone.Entries) {
                entry.Flag = static_cast<int16_t>(random() % 2);
                for (uint8_t& b : entry.Tones)
                    b = static_cast<uint8_t>(random());
            }
            // A memory channel in the list, one that is not, and a special channel.
            std::vector<int> channels;
            if (m.ChannelCount > 0)
                channels.push_back(m.ChannelList[random() % static_cast<std::size_t>(m.ChannelCount)].ChannelNumber);
            channels.push_back(static_cast<int>(1 + random() % kMemoryChannels));
            channels.push_back(static_cast<int>(kVfo1 + random() % 3));
            channelRuns += static_cast<int>(channels.size());
            accepted += CheckEveryEditor(*h, m, channels, QStringLiteral("random model %1").arg(round));
            if (QTest::currentTestFailed())
                return;
        }
        // Most windows took their OK, so the property was tested, not just refused.
        const int runs = TQ_UNTOUCHED_RANDOM_MODELS * (static_cast<int>(SettingEditors().size()) - 1) + channelRuns;
        QVERIFY2(accepted > runs / 2, qPrintable(QStringLiteral("%1 of %2 accepted").arg(accepted).arg(runs)));
    }
};

}  // namespace tq8615::app

QTEST_MAIN(tq8615::app::UntouchedTest)
#include "app_untouched_test.moc"
