/*
 * Edits one channel of the document's channel list in a Qt dialog. The constructor builds the
 * controls, then loads a working record: the list entry for the current channel, or a new record
 * if the channel has none. It shows that record in the controls and repairs stored values that
 * break the dialog's rules. After that it snapshots the controls in loaded_, so saving writes back
 * only the controls changed since then, and it clears loading_, which keeps the change handlers
 * idle until then. On OK the receive and transmit frequencies are checked, and the working record
 * replaces or is appended to the list, or the channel is deleted when its receive box was emptied.
 * Hidden holders (step, squelch master list, shift mode, offset, 2-tone list) take part in loading
 * and saving without being shown.
 */
#include "frm_ch_edit.h"

#include "field_items.h"
#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "app/message_box.h"
#include "model/channel_edit.h"
#include "model/channel_fields.h"
#include "model/freq_codec.h"
#include "model/options.h"
#include "model/text_util.h"
#include "model/tone_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace tq8615::app {

namespace {

// The name is five one-character boxes, Text1[2] through Text1[6].
constexpr int kNameBoxes = 5;
constexpr int kFirstNameBox = 2;
// Indices into Text1; the kStep..kBusyLock constants below are indices into Combo1.
constexpr int kRx = 0, kOffset = 1, kTx = 10;
constexpr int kStep = 0, kBandwidth = 1, kPower = 2, kOptSig = 4, kDecodeType = 5, kDtmfPttId = 7,
              kFiveTonePttId = 8, kSquelch = 9, kEncodeType = 10, kSquelchMaster = 11, kBusyLock = 13;

// For example, Indexed("Combo1", 4) gives "Combo1_4", the object name of Combo1[4].
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The VFO and RT channels have fixed labels; any other channel shows its number.
QString ChannelLabel(int channel)
{
    switch (channel) {
    case kVfo1: return QStringLiteral("VFO1");
    case kVfo2: return QStringLiteral("VFO2");
    case kRtChannel: return QStringLiteral("RT");
    default: return QString::number(channel);
    }
}

// The name must be one kChannelFields holds, because FindField's result is dereferenced directly.
const ChannelField& FieldNamed(std::string_view name) { return *FindField(kChannelFields, name); }

// No selection (-1) counts as position 0.
int Position(const QComboBox* combo) { return std::max(0, combo->currentIndex()); }
// A list shows a stored value that has no item as its first item (and keeps the value).
void ShowPosition(QComboBox* combo, int value) { combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : 0); }
// For lists whose item texts are record numbers: with items "0", "3", "7" and "3" chosen this
// gives 3, not the position 1; no selection gives 0.
int NumberShown(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentText().toInt(); }

}  // namespace

// The order matters: the controls must exist before the record is loaded, and the snapshot comes
// after loading and repair, so the repaired values are the baseline against which later changes
// are measured.
FrmCHEdit::FrmCHEdit(AppContext& context, QWidget* parent)
    : QDialog(parent), ctx_(context), channel_(context.CurrentChannel)
{
    setObjectName(QStringLiteral("FrmCHEdit"));
    buildControls();
    ApplyLanguage(this, ctx_.language);
    // For example, the first VFO gives the caption text followed by "--- CH VFO1".
    setWindowTitle(ctx_.language.LangText(TextKey::ChannelEditCaption) + QStringLiteral("--- CH ") + ChannelLabel(channel_));
    // This runs after ApplyLanguage because it reads the name label's text.
    NameCharacterBoxes(nameLabel_->text(), std::span(Text1).subspan(kFirstNameBox, kNameBoxes));
    loadRecord();
    // From here on every control the user or a rule changes is stored; the rest is kept.
    loaded_.remember(this);
    // Change handlers ran as no-ops until here, so the signals raised by setting loaded values did
    // not reset lists or rebuild the squelch list.
    loading_ = false;
}

void FrmCHEdit::buildControls()
{
    const Language& lang = ctx_.language;
    auto* grid = new QGridLayout;
    int row = 0, column = 0;
    // A labelled control at the next place of the two-column grid.
    const auto place = [&](TextKey key, QWidget* buddy, QLayout* content) {
        auto* label = new QLabel(this);
        SetTag(label, key);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 2 * column);
        if (content)
            grid->addLayout(content, row, 2 * column + 1);
        else
            grid->addWidget(buddy, row, 2 * column + 1);
        column = 1 - column;
        row += column == 0 ? 1 : 0;
        return label;
    };
    // Registers the list in Combo1 at i; its positions are what loading and saving exchange with
    // the record.
    const auto combo = [&](int i, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(Indexed("Combo1", i));
        c->addItems(items);
        EnterMovesOn(c);
        Combo1[static_cast<std::size_t>(i)] = c;
        return c;
    };
    const auto fieldCombo = [&](int i, std::string_view field) {
        const ChannelField& f = FieldNamed(field);
        return combo(i, FieldItems(f.items, f.name, lang));
    };
    // Registers the box in Text1 at i; moveOn is passed on to the text rules and is set only for
    // the name boxes.
    const auto text = [&](int i, CharSet set, bool moveOn = false) {
        auto* t = new QLineEdit(this);
        t->setObjectName(Indexed("Text1", i));
        AttachTextRules(t, set, moveOn);
        Text1[static_cast<std::size_t>(i)] = t;
        return t;
    };
    const auto check = [&](const QString& name, TextKey key) {
        auto* c = new QCheckBox(this);
        c->setObjectName(name);
        SetTag(c, key);
        EnterMovesOn(c);
        return c;
    };
    // A row's position in this list is the stored DecodeType or EncodeType.
    const QStringList subAudioTypes{lang.LangText(TextKey::OptSigOff), QStringLiteral("CTCSS"), QStringLiteral("DCS")};
    QStringList ctcss, dcs;
    for (const char* t : kCtcssTexts)
        ctcss << QString::fromLatin1(t);
    // "Define" follows the table tones as one extra last item.
    ctcss << QStringLiteral("Define");
    for (const char* t : kDcsCodes)
        dcs << QString::fromLatin1(t);

    place(TextKey::RxFrequency, text(kRx, CharSet::Decimal), nullptr);
    place(TextKey::TxFrequency, text(kTx, CharSet::Any), nullptr);
    // Leaving the transmit box runs leaveTransmit, which checks both frequencies.
    Text1[kTx]->installEventFilter(this);

    auto* names = new QHBoxLayout;
    // Each box is two 'W' widths plus 8 pixels wide.
    const int boxWidth = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2 + 8;
    for (int k = 0; k < kNameBoxes; ++k) {
        QLineEdit* box = text(kFirstNameBox + k, CharSet::NameLetter, true);
        box->setMaxLength(1);
        box->setFixedWidth(boxWidth);
        box->setAlignment(Qt::AlignCenter);
        names->addWidget(box);
    }
    names->addStretch();
    nameLabel_ = place(TextKey::ChannelName, Text1[kFirstNameBox], names);
    place(TextKey::Power, fieldCombo(kPower, "Power"), nullptr);
    place(TextKey::Bandwidth, fieldCombo(kBandwidth, "Bandwidth"), nullptr);
    place(TextKey::BusyLock,
          combo(kBusyLock, {lang.LangText(TextKey::TxForbidOff), QStringLiteral("Repeater"), QStringLiteral("Busy")}), nullptr);

    // The sub-audio rows: the type, then the tone or code list that type shows.
    for (int encode = 0; encode < 2; ++encode) {
        const int typeIndex = encode ? kEncodeType : kDecodeType;
        auto* row2 = new QHBoxLayout;
        QComboBox* type = combo(typeIndex, subAudioTypes);
        row2->addWidget(type);
        const QString typeName = lang.LangText(TextKey::SubAudio) + QLatin1Char(' ') +
                                 lang.LangText(encode ? TextKey::EncodeHeader : TextKey::DecodeHeader);
        auto* tones = new QComboBox(this);
        tones->setObjectName(Indexed("Combo3", encode));
        tones->addItems(ctcss);
        tones->setAccessibleName(typeName + QStringLiteral(" CTCSS"));
        auto* codes = new QComboBox(this);
        codes->setObjectName(Indexed("Combo3", 2 + encode));
        codes->addItems(dcs);
        codes->setAccessibleName(typeName + QStringLiteral(" DCS"));
        auto* inverted = check(Indexed("Check2", encode), TextKey::DcsInverted);
        inverted->setAccessibleName(typeName + QLatin1Char(' ') + lang.LangText(TextKey::DcsInverted));
        for (QWidget* w : {static_cast<QWidget*>(tones), static_cast<QWidget*>(codes), static_cast<QWidget*>(inverted)}) {
            EnterMovesOn(w);
            row2->addWidget(w);
        }
        row2->addStretch();
        Combo3[static_cast<std::size_t>(encode)] = tones;
        Combo3[static_cast<std::size_t>(2 + encode)] = codes;
        Check2[static_cast<std::size_t>(encode)] = inverted;
        QLabel* label = place(TextKey::SubAudio, type, row2);
        label->setProperty("tag", QVariant());  // its text joins two keys
        label->setText(typeName);
        // The lambda passes indices into Combo1, Combo3, Combo3 and Check2, in that order.
        connect(type, &QComboBox::currentIndexChanged, this,
                [this, encode](int) { subAudioChanged(encode ? kEncodeType : kDecodeType, encode, 2 + encode, encode); });
    }
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    AttachTextRules(Text2, CharSet::Decimal);
    // Leaving the user CTCSS box reformats its text when it changed since loading.
    Text2->installEventFilter(this);
    place(TextKey::UserCtcss, Text2, nullptr);
    // The squelch list starts empty; rebuildSquelchModes fills it from the hidden master list.
    place(TextKey::SquelchMode, combo(kSquelch, {}), nullptr);

    QStringList optSig{lang.LangText(TextKey::OptSigOff), QStringLiteral("DTMF")};
    // 2Tone is offered only under a feature flag, so list positions differ between setups; loading
    // and saving therefore go by item text, not position.
    if (TwoToneOffered(ctx_.featureFlags))
        optSig << QStringLiteral("2Tone");
    optSig << QStringLiteral("5Tone");
    auto* signalling = new QHBoxLayout;
    signalling->addWidget(combo(kOptSig, optSig));
    QStringList dtmfCodes, fiveTone, twoTone;
    // M1 to M16; the position is what DtmfIndex stores.
    for (int i = 1; i <= 16; ++i)
        dtmfCodes << QStringLiteral("M%1").arg(i);
    // Only entries whose IsEmpty is 0 are listed for 5-tone, and only those whose Flag is 0 for
    // 2-tone, each by its record number, so a position need not equal the number.
    for (std::size_t r = 0; r < ctx_.document.Model.FiveTone.CallList.size(); ++r)
        if (ctx_.document.Model.FiveTone.CallList[r].IsEmpty == 0)
            fiveTone << QString::number(r);
    for (std::size_t r = 0; r < ctx_.document.Model.TwoTone.Entries.size(); ++r)
        if (ctx_.document.Model.TwoTone.Entries[r].Flag == 0)
            twoTone << QString::number(r);
    // Combo4 index k: 0 DTMF, 1 2-tone, 2 5-tone, the same order as the names loadRecord looks up.
    const QStringList* lists[] = {&dtmfCodes, &twoTone, &fiveTone};
    const char* listNames[] = {"DTMF", "2Tone", "5Tone"};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QComboBox(this);
        c->setObjectName(Indexed("Combo4", k));
        c->addItems(*lists[k]);
        c->setAccessibleName(QString::fromLatin1(listNames[k]));
        EnterMovesOn(c);
        signalling->addWidget(c);
        Combo4[static_cast<std::size_t>(k)] = c;
    }
    signalling->addStretch();
    place(TextKey::OptionalSignalling, Combo1[kOptSig], signalling);
    place(TextKey::DtmfPttId, fieldCombo(kDtmfPttId, "DtmfPttIdMode"), nullptr);
    place(TextKey::FiveTonePttId, fieldCombo(kFiveTonePttId, "FiveTonePttIdMode"), nullptr);

    auto* checks = new QHBoxLayout;
    Check1 = check(QStringLiteral("Check1"), TextKey::TxForbid);
    Check4[0] = check(Indexed("Check4", 0), TextKey::Reverse);
    Check4[1] = check(Indexed("Check4", 1), TextKey::Talkaround);
    Check5 = check(QStringLiteral("Check5"), TextKey::Scramble);
    Check6 = check(QStringLiteral("Check6"), TextKey::ScanAddLabel);
    for (QCheckBox* c : {Check1, Check4[0], Check4[1], Check5, Check6})
        checks->addWidget(c);
    checks->addStretch();

    // Holders that take part in loading and saving but are not shown.
    fieldCombo(kStep, "StepIndex")->hide();
    // The master list holds every squelch mode text; the shown squelch list copies texts from it
    // by master position.
    fieldCombo(kSquelchMaster, "SquelchMode")->hide();
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // The positions of this list are the stored shift modes.
    Combo2->addItems({lang.LangText(TextKey::ShiftSimplex), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("TX")});
    Combo2->hide();
    text(kOffset, CharSet::Decimal)->hide();
    // The 2-tone list starts hidden; loading shows it when 2Tone is the stored signalling.
    Combo4[1]->hide();

    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(checks);
    layout->addLayout(buttons.row);

    // textEdited fires only on user edits, not on setText: emptying the receive box disables the
    // other controls, and typing into it enables them again.
    connect(Text1[kRx], &QLineEdit::textEdited, this, [this](const QString& t) { setEditable(!t.isEmpty()); });
    connect(Combo1[kOptSig], &QComboBox::currentIndexChanged, this, [this](int) { optSigChanged(); });
    // While the window loads no handler runs: the loaded values are shown as they are, and
    // the squelch list is built once from them.
    connect(Combo1[kDtmfPttId], &QComboBox::currentIndexChanged, this, [this](int i) {
        // The two PTT ID modes exclude each other. Resetting the other list to 0 calls its handler
        // with 0, which does nothing, so the two handlers do not loop.
        if (!loading_ && i > 0)
            Combo1[kFiveTonePttId]->setCurrentIndex(0);
    });
    connect(Combo1[kFiveTonePttId], &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!loading_ && i > 0)
            Combo1[kDtmfPttId]->setCurrentIndex(0);
    });
    // Reverse and talk-around exclude each other. Reverse chooses whether the encode or the decode
    // type decides the offered squelch modes, so the list is rebuilt.
    for (int k = 0; k < 2; ++k)
        connect(Check4[static_cast<std::size_t>(k)], &QCheckBox::toggled, this, [this, k](bool on) {
            if (loading_)
                return;
            if (on)
                Check4[static_cast<std::size_t>(1 - k)]->setChecked(false);
            rebuildSquelchModes(squelchShown());
        });
    connect(CommandOK, &QPushButton::clicked, this, &FrmCHEdit::CommandOK_Click);
}

void FrmCHEdit::loadRecord()
{
    const ChannelTable& channels = ctx_.document.Model;
    // A negative result means the channel has no entry, and a new record is used instead.
    const int at = channels.FindChannel(channel_);
    working_ = at >= 0 ? channels.ChannelList[static_cast<std::size_t>(at)] : NewChannelRecord(channel_);
    // Only channels up to kMemoryChannels have a name; the channels above them show no name boxes.
    const bool memory = channel_ <= kMemoryChannels;
    nameLabel_->setVisible(memory);
    for (int k = 0; k < kNameBoxes; ++k)
        Text1[static_cast<std::size_t>(kFirstNameBox + k)]->setVisible(memory);
    // Every tone, code and signalling list is hidden first; the ones the loaded types select are
    // shown below.
    for (QWidget* w : {static_cast<QWidget*>(Combo3[0]), static_cast<QWidget*>(Combo3[1]), static_cast<QWidget*>(Combo3[2]),
                       static_cast<QWidget*>(Combo3[3]), static_cast<QWidget*>(Combo4[0]), static_cast<QWidget*>(Combo4[2]),
                       static_cast<QWidget*>(Check2[0]), static_cast<QWidget*>(Check2[1])})
        w->hide();

    const ChannelRecord& r = working_;
    // VhfActive selects the second frequency set (the Vhf fields) for receive, transmit and shift.
    const bool second = secondSetLoaded();
    CollectingSink quiet;  // a stored frequency that is no number shows empty
    BoxMessageSink sink(ctx_.boxes, ctx_.language, this);
    // A channel not in use shows an empty receive box; a non-numeric stored receive frequency is
    // reported through the message boxes.
    const std::string rxText = r.ChannelInUse != 0 ? DigitsToFreqText((second ? r.RxFreqVhf : r.RxFreq).raw(), sink) : "";
    const int shift = second ? r.ShiftModeVhf : r.ShiftMode;
    Text1[kRx]->setText(Q(rxText));
    Combo2->setCurrentIndex(shift);
    Text1[kOffset]->setText(Q(DigitsToFreqText((second ? r.TxFreqVhf : r.TxFreq).raw(), quiet)));
    // The transmit text is derived from receive, shift and offset; with no receive text it stays
    // empty.
    Text1[kTx]->setText(rxText.empty() ? QString() : Q(TransmitText(rxText, shift, S(Text1[kOffset]->text()))));
    // Kept as the fallback for a wrong transmit frequency in leaveTransmit.
    loadedTxText_ = Text1[kTx]->text();
    // One character per box; a shorter name leaves the later boxes empty.
    const QString name = Q(TrimmedText(r.ChannelName.raw()));
    for (int k = 0; k < kNameBoxes; ++k)
        Text1[static_cast<std::size_t>(kFirstNameBox + k)]->setText(name.mid(k, 1));

    // Every list shows its loaded value, hidden or not.
    ShowPosition(Combo1[kStep], r.StepIndex);
    ShowPosition(Combo1[kBandwidth], r.Bandwidth);
    ShowPosition(Combo1[kPower], r.Power);
    ShowPosition(Combo1[kDecodeType], r.DecodeType);
    ShowPosition(Combo1[kEncodeType], r.EncodeType);
    ShowPosition(Combo1[kDtmfPttId], r.DtmfPttIdMode);
    ShowPosition(Combo1[kFiveTonePttId], r.FiveTonePttIdMode);
    ShowPosition(Combo1[kBusyLock], r.BusyLock);
    const char* sigNames[] = {"DTMF", "2Tone", "5Tone"};
    // The stored type is looked up by text because 2Tone may be absent. Without it the list is
    // Off, DTMF, 5Tone, so a stored 5-tone type finds position 2. A missing text gives -1, shown
    // as Off.
    const int sig = r.OptSigType >= kOptSigDtmf && r.OptSigType <= kOptSigFiveTone
                        ? Combo1[kOptSig]->findText(QString::fromLatin1(sigNames[r.OptSigType - 1]))
                        : 0;
    Combo1[kOptSig]->setCurrentIndex(std::max(0, sig));
    Check1->setChecked(r.TxForbid != 0);
    Check4[0]->setChecked(r.Reverse != 0);
    Check4[1]->setChecked(r.Talkaround != 0);
    Check6->setChecked(r.ScanAdd != 0);
    Check5->setChecked(r.Scramble != 0);
    // Stored in tenths: 885 shows as 88.5.
    Text2->setText(Q(FormatFixed(r.UserCtcss / 10.0, 1, 1)));

    // DTMF is chosen by position, while 2-tone and 5-tone are chosen by record number; a number
    // not listed leaves the list at -1.
    ShowPosition(Combo4[0], r.DtmfIndex);
    Combo4[1]->setCurrentIndex(Combo4[1]->findText(QString::number(r.TwoToneIndex)));
    Combo4[2]->setCurrentIndex(Combo4[2]->findText(QString::number(r.FiveToneIndex)));
    const QString sigShown = Combo1[kOptSig]->currentText();
    if (sigShown == QLatin1String("DTMF"))
        Combo4[0]->show();
    else if (sigShown == QLatin1String("2Tone"))
        Combo4[1]->show();
    else if (sigShown == QLatin1String("5Tone"))
        Combo4[2]->show();
    // DcsCode::Of splits a stored DCS value into the list index and the inverted flag.
    for (std::size_t k = 0; k < 2; ++k) {
        const int type = k == 0 ? r.DecodeType : r.EncodeType;
        const DcsCode dcs = DcsCode::Of(k == 0 ? r.DecodeDcs : r.EncodeDcs);
        ShowPosition(Combo3[k], k == 0 ? r.DecodeCtcss : r.EncodeCtcss);
        ShowPosition(Combo3[2 + k], dcs.index);
        Check2[k]->setChecked(dcs.inverted);
        Combo3[k]->setVisible(type == kSubAudioCtcss);
        Combo3[2 + k]->setVisible(type == kSubAudioDcs);
        Check2[k]->setVisible(type == kSubAudioDcs);
    }
    // This runs before the snapshot, so repaired controls count as unchanged; repairLoaded
    // therefore writes each repair into working_ itself.
    repairLoaded();

    const std::string stored = TrimmedText((second ? r.RxFreqVhf : r.RxFreq).raw());
    // The controls are editable only when a receive frequency is stored, it is not kNoFrequency,
    // and ChannelInUse is exactly 1.
    setEditable(!stored.empty() && stored != kNoFrequency && r.ChannelInUse == 1);
}

// Stored values that break the window's own rules are shown repaired and kept so.
void FrmCHEdit::repairLoaded()
{
    // Repairs go straight into working_, because storeTouched will not see these controls as
    // changed.
    ChannelRecord& r = working_;
    // Exclusive choices both set: the later one wins.
    if (Check4[0]->isChecked() && Check4[1]->isChecked()) {
        Check4[0]->setChecked(false);
        r.Reverse = 0;
    }
    // With both PTT ID modes set, DTMF is cleared and 5-tone kept.
    if (Combo1[kDtmfPttId]->currentIndex() > 0 && Combo1[kFiveTonePttId]->currentIndex() > 0) {
        Combo1[kDtmfPttId]->setCurrentIndex(0);
        r.DtmfPttIdMode = 0;
    }
    // A squelch mode the list does not offer is Carrier.
    rebuildSquelchModes(r.SquelchMode);
    // When the stored mode is not offered, the rebuilt list falls back to its first item, and that
    // master position becomes the stored mode.
    r.SquelchMode = static_cast<int16_t>(squelchShown());
    // A shown 5-tone list names an entry that is present.
    if (Combo4[2]->isVisibleTo(this) && Combo4[2]->currentIndex() < 0) {
        // An empty list stays at -1, and NumberShown then stores 0.
        Combo4[2]->setCurrentIndex(Combo4[2]->count() > 0 ? 0 : -1);
        r.FiveToneIndex = static_cast<int16_t>(NumberShown(Combo4[2]));
    }
}

void FrmCHEdit::setEditable(bool on)
{
    // The receive box stays as it is: disabling it would throw the user's focus out of it.
    for (QWidget* w : findChildren<QWidget*>()) {
        // This covers hidden holders as well as shown controls; buttons and labels are left alone.
        if (w != Text1[kRx] && (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w)))
            w->setEnabled(on);
    }
    // Offset and shift are always disabled, since leaveTransmit derives them from the two
    // frequencies.
    Text1[kOffset]->setEnabled(false);
    Combo2->setEnabled(false);
    // When disabling, the memory-only and talk-around rules below are skipped.
    if (!on)
        return;
    const bool memory = channel_ <= kMemoryChannels;
    for (int k = 0; k < kNameBoxes; ++k)
        Text1[static_cast<std::size_t>(kFirstNameBox + k)]->setEnabled(memory);
    Check6->setEnabled(memory);
    updateTalkaround();
}

void FrmCHEdit::updateTalkaround()
{
    // Only while the controls are editable: talk-around is disabled for the RT channel and for the
    // kSplit shift.
    if (Text1[kTx]->isEnabled())
        Check4[1]->setEnabled(channel_ != kRtChannel && Combo2->currentIndex() != kSplit);
}

int FrmCHEdit::squelchShown() const
{
    const QComboBox* list = Combo1[kSquelch];
    // The item data holds the master position; with no selection this gives 0.
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

// The offered modes depend on whether a sub-audio type is set (the encode type when Reverse is on,
// else the decode type) and whether optional signalling is on. Signals are blocked while clearing
// and refilling. The remembered mode stays chosen when it is still offered, else the first item.
void FrmCHEdit::rebuildSquelchModes(int remembered)
{
    QComboBox* list = Combo1[kSquelch];
    const int type = Check4[0]->isChecked() ? Combo1[kEncodeType]->currentIndex() : Combo1[kDecodeType]->currentIndex();
    const QSignalBlocker quiet(list);
    list->clear();
    for (int m : SquelchModeItems(type > 0, Combo1[kOptSig]->currentIndex() > 0))
        list->addItem(Combo1[kSquelchMaster]->itemText(m), m);
    list->setCurrentIndex(std::max(0, list->findData(remembered)));
}

void FrmCHEdit::optSigChanged()
{
    if (loading_)
        return;
    // All three signalling lists are hidden; the chosen one is shown and set to its first entry,
    // or left at -1 when it has none.
    for (QComboBox* c : Combo4)
        c->hide();
    const QString chosen = Combo1[kOptSig]->currentText();
    QComboBox* shown = chosen == QLatin1String("DTMF")    ? Combo4[0]
                       : chosen == QLatin1String("2Tone") ? Combo4[1]
                       : chosen == QLatin1String("5Tone") ? Combo4[2]
                                                          : nullptr;
    if (shown) {
        shown->show();
        shown->setEnabled(true);
        shown->setCurrentIndex(shown->count() > 0 ? 0 : -1);
    }
    // Optional signalling changes which squelch modes are offered.
    rebuildSquelchModes(squelchShown());
}

void FrmCHEdit::subAudioChanged(int type, int ctcss, int dcs, int check)
{
    if (loading_)
        return;
    // The arguments are indices into Combo1, Combo3, Combo3 and Check2. A new type resets the tone
    // or code to the first item and clears the inverted box.
    QComboBox* tones = Combo3[static_cast<std::size_t>(ctcss)];
    QComboBox* codes = Combo3[static_cast<std::size_t>(dcs)];
    QCheckBox* inverted = Check2[static_cast<std::size_t>(check)];
    tones->hide();
    codes->hide();
    inverted->hide();
    rebuildSquelchModes(squelchShown());
    const int chosen = Combo1[static_cast<std::size_t>(type)]->currentIndex();
    if (chosen == kSubAudioCtcss) {
        tones->show();
        tones->setEnabled(true);
        tones->setCurrentIndex(0);
    } else if (chosen == kSubAudioDcs) {
        codes->show();
        codes->setEnabled(true);
        codes->setCurrentIndex(0);
        inverted->show();
        inverted->setEnabled(true);
        inverted->setChecked(false);
    }
}

bool FrmCHEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The leave rules run only on focus loss while the window is not closing, as
    // LeftForAnotherControl decides with Cancel passed in. The event always goes on to the base
    // filter.
    if (event->type() == QEvent::FocusOut && !closing_ && LeftForAnotherControl(*static_cast<QFocusEvent*>(event), {CommandCancel})) {
        if (watched == Text1[kTx])
            leaveTransmit();
        else if (watched == Text2 && loaded_.changed(Text2))
            Text2->setText(Q(UserCtcssFromText(S(Text2->text()))));
    }
    return QDialog::eventFilter(watched, event);
}

void FrmCHEdit::done(int result)
{
    // closing_ is set before QDialog::done because closing can take focus out of a box.
    closing_ = true;  // the boxes' leave rules have nothing to check in a closing window
    QDialog::done(result);
}

// True when the receive or transmit box changed since loading.
bool FrmCHEdit::frequenciesTouched() const { return loaded_.anyChanged({Text1[kRx], Text1[kTx]}); }

void FrmCHEdit::leaveTransmit()
{
    // Frequencies the user did not change are not checked again: they are kept as stored.
    if (Text1[kRx]->text().isEmpty() || !frequenciesTouched())
        return;
    BoxMessageSink sink(ctx_.boxes, ctx_.language, this);
    const BandPlan& plan = ctx_.document.Model.Band;
    const bool second = secondSetLoaded();
    // The receive frequency is checked against the stored one of the loaded set; the transmit
    // frequency is checked against the transmit text the channel had, turned back into digits.
    const std::string rx = ValidateRxText(S(Text1[kRx]->text()), (second ? working_.RxFreqVhf : working_.RxFreq).raw(), plan, sink);
    Text1[kRx]->setText(Q(rx));
    // A wrong transmit frequency falls back to the one the channel had, never to its offset.
    const std::string tx = ValidateRxText(S(Text1[kTx]->text()), FreqTextToDigits(S(loadedTxText_)), plan, sink);
    Text1[kTx]->setText(Q(tx));
    // When no shift can be derived from the pair, the hidden shift and offset keep their values.
    if (const auto shift = ShiftFromFrequencies(rx, tx, plan)) {
        Combo2->setCurrentIndex(shift->shiftMode);
        Text1[kOffset]->setText(Q(shift->offsetText));
    }
    // Talk-around depends on the shift, which may just have changed.
    updateTalkaround();
}

void FrmCHEdit::ChannelData_Save(ChannelRecord& r)
{
    // Saving always marks the channel in use.
    r.ChannelInUse = 1;
    // The stored frequencies are rewritten only when a frequency box changed.
    if (frequenciesTouched()) {
        BoxMessageSink sink(ctx_.boxes, ctx_.language, this);
        const BandPlan& plan = ctx_.document.Model.Band;
        const std::string rx = ValidateRxText(S(Text1[kRx]->text()), (r.VhfActive ? r.RxFreqVhf : r.RxFreq).raw(), plan, sink);
        // For the channels above the memory range, the receive frequency picks the set: GetUV_Fre
        // true selects the second set. Memory channels always write the first set.
        if (channel_ > kMemoryChannels)
            r.VhfActive = GetUV_Fre(rx, plan) ? 1 : 0;
        const bool second = r.VhfActive != 0 && channel_ > kMemoryChannels;
        Text1[kRx]->setText(Q(rx));
        (second ? r.RxFreqVhf : r.RxFreq) = FreqTextToDigits(rx);
        // No shift selected counts as 0.
        int shift = std::max(0, Combo2->currentIndex());
        // For kSplit the offset box holds the transmit frequency itself and is checked like one.
        // Otherwise ComputeOffset derives the stored transmit text from offset, receive and shift.
        const std::string tx = shift == kSplit
                                   ? ValidateRxText(S(Text1[kOffset]->text()), (second ? r.TxFreqVhf : r.TxFreq).raw(), plan, sink)
                                   : ComputeOffset(S(Text1[kOffset]->text()), rx, shift, plan, sink);
        Text1[kOffset]->setText(Q(tx));
        (second ? r.ShiftModeVhf : r.ShiftMode) = static_cast<int16_t>(shift);
        (second ? r.TxFreqVhf : r.TxFreq) = FreqTextToDigits(tx);
    }
    // Every other field is stored only if its control changed.
    storeTouched(r);
}

// The controls the user (or a rule) changed since loading; the others keep what is stored.
void FrmCHEdit::storeTouched(ChannelRecord& r) const
{
    const auto nameBoxes = std::span(Text1).subspan(kFirstNameBox, kNameBoxes);
    // The name is rewritten only when a box changed; empty boxes become spaces, so boxes "A", "B"
    // and three empty ones give "AB   ".
    if (std::any_of(nameBoxes.begin(), nameBoxes.end(), [this](const QLineEdit* box) { return loaded_.changed(box); })) {
        std::string name;
        for (const QLineEdit* box : nameBoxes)
            name += box->text().isEmpty() ? std::string(" ") : S(box->text());
        r.ChannelName = name;
    }
    // Each pair is a Combo1 index and the record field that stores that list's position.
    const std::pair<int, int16_t ChannelRecord::*> lists[] = {
        {kStep, &ChannelRecord::StepIndex},         {kBandwidth, &ChannelRecord::Bandwidth},
        {kPower, &ChannelRecord::Power},            {kDecodeType, &ChannelRecord::DecodeType},
        {kEncodeType, &ChannelRecord::EncodeType},  {kDtmfPttId, &ChannelRecord::DtmfPttIdMode},
        {kFiveTonePttId, &ChannelRecord::FiveTonePttIdMode}, {kBusyLock, &ChannelRecord::BusyLock}};
    for (const auto& [control, field] : lists)
        if (loaded_.changed(Combo1[static_cast<std::size_t>(control)]))
            r.*field = static_cast<int16_t>(Position(Combo1[static_cast<std::size_t>(control)]));
    if (loaded_.changed(Combo1[kSquelch]))
        r.SquelchMode = static_cast<int16_t>(squelchShown());
    if (loaded_.changed(Combo1[kOptSig])) {
        // Stored by text, because the positions shift when 2Tone is absent.
        const QString sig = Combo1[kOptSig]->currentText();
        r.OptSigType = sig == QLatin1String("DTMF")    ? kOptSigDtmf
                       : sig == QLatin1String("2Tone") ? kOptSigTwoTone
                       : sig == QLatin1String("5Tone") ? kOptSigFiveTone
                                                       : kOptSigOff;
    }
    if (loaded_.changed(Combo3[0]))
        r.DecodeCtcss = static_cast<int16_t>(Position(Combo3[0]));
    if (loaded_.changed(Combo3[1]))
        r.EncodeCtcss = static_cast<int16_t>(Position(Combo3[1]));
    // The DCS value combines index and inverted flag, so a change to either control rewrites the
    // whole value.
    if (loaded_.anyChanged({Combo3[2], Check2[0]}))
        r.DecodeDcs = static_cast<int16_t>(DcsCode{Check2[0]->isChecked(), Position(Combo3[2])}.value());
    if (loaded_.anyChanged({Combo3[3], Check2[1]}))
        r.EncodeDcs = static_cast<int16_t>(DcsCode{Check2[1]->isChecked(), Position(Combo3[3])}.value());
    if (loaded_.changed(Combo4[0]))
        r.DtmfIndex = static_cast<int16_t>(Position(Combo4[0]));
    // The 2-tone and 5-tone lists store the record number shown, not the position.
    if (loaded_.changed(Combo4[1]))
        r.TwoToneIndex = static_cast<int16_t>(NumberShown(Combo4[1]));
    if (loaded_.changed(Combo4[2]))
        r.FiveToneIndex = static_cast<int16_t>(NumberShown(Combo4[2]));
    const std::pair<const QCheckBox*, int16_t ChannelRecord::*> checks[] = {
        {Check1, &ChannelRecord::TxForbid}, {Check4[0], &ChannelRecord::Reverse}, {Check4[1], &ChannelRecord::Talkaround},
        {Check6, &ChannelRecord::ScanAdd},  {Check5, &ChannelRecord::Scramble}};
    for (const auto& [box, field] : checks)
        if (loaded_.changed(box))
            r.*field = box->isChecked() ? 1 : 0;
    if (loaded_.changed(Text2)) {
        const std::string tone = UserCtcssFromText(S(Text2->text()));
        Text2->setText(Q(tone));
        // Tenths again: "88.5" stores 885, and text that is no number stores 0.
        r.UserCtcss = static_cast<int16_t>(std::lround(ParseNumber(tone).value_or(0.0) * 10.0));
    }
}

void FrmCHEdit::ModifyUFreData(int channel)
{
    ChannelTable& channels = ctx_.document.Model;
    const int at = channels.FindChannel(channel);
    // A channel absent from the list only gets a message; nothing is stored.
    if (at < 0) {
        ctx_.boxes.inform(this, Icon::None, AppTitle(), QStringLiteral("No Find Data!"));
        return;
    }
    // The working record is the list entry as loaded, with the stored repairs.
    ChannelData_Save(working_);
    // The list entry is replaced by the whole working record.
    channels.ChannelList[static_cast<std::size_t>(at)] = working_;
}

void FrmCHEdit::AddNewUFreData(int channel)
{
    // The number is set before saving, so the appended record carries the edited channel.
    working_.ChannelNumber = static_cast<int16_t>(channel);
    ChannelData_Save(working_);
    ctx_.document.Model.AppendChannel(working_);
}

void FrmCHEdit::CommandOK_Click()
{
    EditingModel& model = ctx_.document.Model;
    ChannelTable& channels = model;
    // Whether the channel has an entry decides between modify, add and delete.
    const bool exists = channels.ChannelExists(channel_);
    // A stored receive frequency the box cannot show is kept unless the user empties the box.
    if (!IsNumeric(S(Text1[kRx]->text())) && (loaded_.changed(Text1[kRx]) || !exists)) {
        // The channels above the memory range cannot be removed.
        if (channel_ > kMemoryChannels) {
            ctx_.boxes.inform(this, Icon::None, AppTitle(), QStringLiteral("VFO can't be null!"));
            Text1[kRx]->setFocus();
            return;
        }
        if (exists) {
            // Deleting is refused when ChannelCount is below 3 or at most one memory channel
            // remains.
            if (channels.ChannelCount < 3 || MemoryChannelCount(channels) <= 1) {
                ctx_.boxes.inform(this, Icon::None, AppTitle(), QStringLiteral("Leave at least one normal channel!"));
                Text1[kRx]->setFocus();
                return;
            }
            channels.DeleteChannel(channel_);
        }
    } else {
        // Runs the transmit leave rules in case focus never left the transmit box.
        leaveTransmit();
        if (exists)
            ModifyUFreData(channel_);
        else
            AddNewUFreData(channel_);
    }
    // Every path that reaches here has changed or kept the list, so the working channels are fixed
    // and listeners notified before the dialog closes.
    FixWorkingChannels(model.Options, channels);
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
