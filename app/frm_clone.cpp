/*
 * Runs one FleetStation for each checked port; each station's loop writes the current data into
 * radio after radio, and the table shows each port as one row. A timer lists the ports every
 * second and adds each new one as a row; rows are only added, never removed, and a port that
 * disappears is marked missing. start builds fresh stations for the checked rows, wires each
 * loop's signals to that row's cells, shares one RadioBudget across all loops and starts them.
 * Each finished radio updates the counts, the pane and the log file. When no loop runs any more,
 * the buttons return to their idle state.
 */
#include "frm_clone.h"

#include "dialog_hooks.h"
#include "language.h"

#include "files/fleet_log.h"
#include "link/fleet_station.h"
#include "link/serial_ports.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tq8615::app {

namespace {

// Interval of the port-list timer, in milliseconds.
constexpr int kPortListPauseMs = 1000;
// Row background for a radio that was written and may be removed, and for one that failed.
const QColor kRemoveColour(190, 240, 190);
const QColor kFailedColour(250, 190, 190);

}  // namespace

// What a port's run would ask, answered without a question (a radio that fails on one port
// never stops the others): its messages become the row's reason, its progress the row's bar.
class FleetRowUi : public RunUi {
public:
    std::function<void(RunKind kind, int percent)> progress;
    std::optional<Message> last;

    // Only the latest message is kept. radioFinished uses it as the failure reason, and the
    // writing signal clears it for the next radio.
    void show(const Message& message) override { last = message; }
    // Every confirmation is answered yes, a password question gets no answer, a retry is never
    // taken and a request to stop is always allowed.
    bool confirm(const Message&) override { return true; }
    // The kind is kept so that later progressChanged calls report under it. progress must be set
    // before a run opens its progress, as start does.
    void progressOpened(RunKind kind) override
    {
        kind_ = kind;
        progress(kind_, 0);
    }
    void progressChanged(int percent) override { progress(kind_, percent); }
    void progressClosed() override {}
    std::optional<std::string> askPassword(const std::string&) override { return std::nullopt; }
    bool askRetry(const Message&) override { return false; }
    void showEmbeddedInfo(const EmbeddedInfo&) override {}
    bool confirmStop(const Message&) override { return true; }

private:
    RunKind kind_ = RunKind::None;
};

// One Row for each listed port. index is its table row, which stays valid because rows are never
// removed. station exists only once the port has been part of a start, and present tells whether
// the last listing had the port.
struct FrmClone::Row {
    QString port;
    int index = 0;
    FleetRowUi ui;
    std::unique_ptr<FleetStation> station;
    bool present = true;
};

FrmClone::FrmClone(const Language& language, Setup setup, QWidget* parent)
    : QDialog(parent, ModalDialogFlags()), language_(language), setup_(std::move(setup))
{
    setObjectName(QStringLiteral("FrmClone"));
    QString title = language.text(BuiltinText::CloneToMany);
    // The menu text becomes the title with its ampersand and any "..." removed.
    setWindowTitle(title.remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    auto* layout = new QVBoxLayout(this);

    grdPorts = new QTableWidget(0, 4, this);
    grdPorts->setObjectName(QStringLiteral("grdPorts"));
    grdPorts->setAccessibleName(windowTitle());
    grdPorts->setHorizontalHeaderLabels({language.text(BuiltinText::ClonePortHeader), language.text(BuiltinText::CloneStateHeader),
                                         language.text(BuiltinText::CloneSerialHeader),
                                         language.text(BuiltinText::CloneProgressHeader)});
    grdPorts->verticalHeader()->hide();
    grdPorts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPorts->setSelectionMode(QAbstractItemView::NoSelection);
    grdPorts->setTabKeyNavigation(false);
    grdPorts->horizontalHeader()->setSectionResizeMode(kStateColumn, QHeaderView::Stretch);
    grdPorts->setColumnWidth(kPortColumn, 220);
    grdPorts->setColumnWidth(kSerialColumn, 130);
    grdPorts->setColumnWidth(kProgressColumn, 110);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    // The pane starts with the fleet log's header line, so the lines appended below it read as
    // they do in the file.
    txtLog->setPlainText(QString::fromLatin1(kFleetLogHeader).trimmed());
    auto* logName = new QLabel(language.text(BuiltinText::CloneLogFile) + setup_.logFile, this);
    logName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    logName->setBuddy(txtLog);
    layout->addWidget(grdPorts, 2);
    layout->addWidget(lblStatus);
    layout->addWidget(lblCounts);
    layout->addWidget(txtLog, 1);
    layout->addWidget(logName);

    auto* buttons = new QHBoxLayout;
    spnCount = new QSpinBox(this);
    spnCount->setObjectName(QStringLiteral("spnCount"));
    // The value at start becomes the budget shared by all chosen ports.
    spnCount->setRange(0, 9999);
    spnCount->setSpecialValueText(language.text(BuiltinText::CloneUntilStopped));
    auto* countLabel = new QLabel(language.text(BuiltinText::CloneCount), this);
    countLabel->setBuddy(spnCount);
    buttons->addWidget(countLabel);
    buttons->addWidget(spnCount);
    CommandStart = new QPushButton(language.text(BuiltinText::CloneStart), this);
    CommandStart->setObjectName(QStringLiteral("CommandStart"));
    CommandStop = new QPushButton(language.text(BuiltinText::CloneStop), this);
    CommandStop->setObjectName(QStringLiteral("CommandStop"));
    CommandClose = new QPushButton(language.text(BuiltinText::CloseButton), this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    buttons->addWidget(CommandStart);
    buttons->addWidget(CommandStop);
    buttons->addStretch();
    buttons->addWidget(CommandClose);
    layout->addLayout(buttons);

    connect(CommandStart, &QPushButton::clicked, this, &FrmClone::start);
    // Stop asks every loop that exists to stop. The buttons come back only when the last loop
    // reports that it has finished.
    connect(CommandStop, &QPushButton::clicked, this, [this] {
        for (auto& row : rows_)
            if (row->station)
                row->station->loop.stop();
    });
    connect(CommandClose, &QPushButton::clicked, this, &FrmClone::reject);
    // Cables plugged in while the window is open appear as rows of their own.
    connect(&portTimer_, &QTimer::timeout, this, &FrmClone::refreshPorts);
    portTimer_.start(kPortListPauseMs);
    // The first listing runs at once, so the rows exist before running(false) sets their check-box
    // flags.
    refreshPorts();
    showCounts();
    running(false);
    resize(720, 480);
}

FrmClone::~FrmClone() = default;

// The window counts as running while any row's loop runs; a row that was never started has no
// station.
bool FrmClone::isRunning() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const auto& row) { return row->station && row->station->loop.isRunning(); });
}

void FrmClone::refreshPorts()
{
    // Without a listPorts function the list is empty, and only the preferred port can become a
    // row.
    QStringList ports = setup_.listPorts ? setup_.listPorts() : QStringList{};
    const bool preferredListed = std::any_of(ports.begin(), ports.end(), [this](const QString& p) { return SamePort(p, setup_.preferredPort); });
    if (!setup_.preferredPort.isEmpty() && !preferredListed)
        ports.prepend(setup_.preferredPort);  // a device path the user typed
    for (const QString& port : ports) {
        // Ports that already have a row are skipped. Ports are compared with SamePort rather than
        // as plain strings.
        const auto known = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return SamePort(row->port, port); });
        if (known != rows_.end())
            continue;
        auto row = std::make_unique<Row>();
        row->port = port;
        // A new row goes at the end, so its index equals the row count before the insert.
        row->index = grdPorts->rowCount();
        grdPorts->insertRow(row->index);
        auto* use = new QTableWidgetItem(port);
        use->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Only the preferred port starts checked.
        use->setCheckState(SamePort(port, setup_.preferredPort) ? Qt::Checked : Qt::Unchecked);
        grdPorts->setItem(row->index, kPortColumn, use);
        grdPorts->setItem(row->index, kStateColumn, new QTableWidgetItem);
        grdPorts->setItem(row->index, kSerialColumn, new QTableWidgetItem);
        auto* bar = new QProgressBar(grdPorts);
        bar->setRange(0, 100);
        bar->setValue(0);
        grdPorts->setCellWidget(row->index, kProgressColumn, bar);
        rows_.push_back(std::move(row));
    }
    // A port no longer listed says so while it has nothing else to say.
    for (auto& row : rows_) {
        // A row always counts as present when there is no listPorts function, and so does the
        // preferred port's row.
        const bool present = !setup_.listPorts || SamePort(row->port, setup_.preferredPort) ||
                             std::any_of(ports.begin(), ports.end(), [&](const QString& p) { return SamePort(p, row->port); });
        // Two kinds of row are left alone: rows whose presence did not change, and rows whose loop
        // is running and writes its own state.
        if (present == row->present || (row->station && row->station->loop.isRunning()))
            continue;
        row->present = present;
        grdPorts->item(row->index, kStateColumn)->setText(present ? QString() : language_.text(BuiltinText::ClonePortMissing));
    }
}

void FrmClone::start()
{
    if (isRunning())
        return;
    // The check marks are read from the table at each start, so the choice of ports can differ
    // from one start to the next.
    std::vector<Row*> chosen;
    for (auto& row : rows_)
        if (grdPorts->item(row->index, kPortColumn)->checkState() == Qt::Checked)
            chosen.push_back(row.get());
    if (chosen.empty()) {
        lblStatus->setText(language_.text(BuiltinText::CloneNoPortChosen));
        return;
    }
    lblStatus->clear();
    // Each start gets a new budget from the spin box, while done_ and failed_ keep counting across
    // starts.
    budget_ = std::make_unique<RadioBudget>(spnCount->value());
    const WriteTaskOptions options = setup_.writeOptions();
    for (Row* row : chosen) {
        // The old station is destroyed before the new one is made. Destroying it also drops the
        // signal connections made to its loop at the previous start.
        row->station.reset();
        // Two transports are made from the same port name. The row's ui answers everything this
        // station's run asks.
        row->station = std::make_unique<FleetStation>(row->port, setup_.makeTransport(row->port), setup_.makeTransport(row->port), row->ui);
        FleetStation& s = *row->station;
        s.run.setEnteredPassword(setup_.password);
        auto* bar = qobject_cast<QProgressBar*>(grdPorts->cellWidget(row->index, kProgressColumn));
        QTableWidgetItem* state = grdPorts->item(row->index, kStateColumn);
        QTableWidgetItem* serial = grdPorts->item(row->index, kSerialColumn);
        // The row's colour: none while it works, green to remove the radio, red when it failed.
        const auto colour = [this, row](const QBrush& brush) {
            for (int column : {kPortColumn, kStateColumn, kSerialColumn})
                grdPorts->item(row->index, column)->setBackground(brush);
        };
        // Write and read progress set the state text and the bar; other kinds only refresh the
        // serial. A read shows the verifying text: for example, Read at 40 shows the verifying
        // text with 40.
        row->ui.progress = [this, &s, state, serial, bar](RunKind kind, int percent) {
            const BuiltinText text = kind == RunKind::Write ? BuiltinText::ClonePortWriting : BuiltinText::ClonePortVerifying;
            if (kind == RunKind::Write || kind == RunKind::Read) {
                state->setText(language_.text(text).arg(percent));
                bar->setValue(percent);
            }
            // The serial number is known from the write on.
            serial->setText(QString::fromStdString(s.task.result().serial));
        };
        connect(&s.loop, &FleetLoop::waitingForRadio, this, [this, state, colour] {
            state->setText(language_.text(BuiltinText::ClonePortWaiting));
            colour(QBrush());
        });
        connect(&s.loop, &FleetLoop::portMissing, this, [this, state, colour] {
            state->setText(language_.text(BuiltinText::ClonePortMissing));
            colour(QBrush());
        });
        // Each new radio clears the last message, the tool tip, the serial, the bar and the
        // colour, so nothing from the previous radio stays on the row.
        connect(&s.loop, &FleetLoop::writing, this, [this, row, state, serial, bar, colour](int) {
            row->ui.last.reset();
            state->setText(language_.text(BuiltinText::ClonePortSerial));
            state->setToolTip(QString());
            serial->setText(QString());
            bar->setValue(0);
            colour(QBrush());
        });
        connect(&s.loop, &FleetLoop::radioFinished, this, [this, row, state, serial, bar, colour](const FleetRadio& radio) {
            serial->setText(QString::fromStdString(radio.serial));
            if (radio.ok) {
                state->setText(language_.text(BuiltinText::ClonePortDone));
                bar->setValue(100);
                colour(kRemoveColour);
            } else {
                // The reason is the last message the run showed, or else the loop's result text.
                // simplified keeps it on a single line.
                const QString reason = row->ui.last ? language_.text(*row->ui.last) : QString::fromStdString(radio.result);
                state->setText(language_.text(BuiltinText::ClonePortFailed).arg(reason.simplified()));
                colour(kFailedColour);
            }
            state->setToolTip(state->text());  // a long reason is read whole here
            radioFinished(*row, radio);
        });
        // Every loop's end calls loopEnded; only the end of the last running loop restores the
        // buttons.
        connect(&s.loop, &FleetLoop::finished, this, &FrmClone::loopEnded);
    }
    running(true);
    // Every loop gets the same request function, options and budget.
    for (Row* row : chosen)
        row->station->loop.start(setup_.request, options, *budget_);
}

// Counts the finished radio as done or failed, adds its line to the pane and appends it to the log
// file. A failed append shows its error in the pane and does not stop the run.
void FrmClone::radioFinished(Row& row, const FleetRadio& radio)
{
    (radio.ok ? done_ : failed_) += 1;
    const std::string line = FleetLogLine(radio.started, row.port.toStdString(), radio.serial, radio.result, radio.seconds);
    txtLog->appendPlainText(QString::fromStdString(line).trimmed());
    std::string error;
    if (!AppendFleetLog(setup_.logFile.toStdString(), line, error))
        txtLog->appendPlainText(QString::fromStdString(error));
    showCounts();
}

void FrmClone::loopEnded()
{
    // While another port's loop still runs, the window stays in its running state.
    if (isRunning())
        return;
    running(false);
}

void FrmClone::showCounts() { lblCounts->setText(language_.text(BuiltinText::CloneCounts).arg(done_).arg(failed_)); }

void FrmClone::running(bool on)
{
    CommandStart->setEnabled(!on);
    spnCount->setEnabled(!on);
    CommandStop->setEnabled(on);
    CommandClose->setEnabled(!on);
    for (const auto& row : rows_) {
        QTableWidgetItem* use = grdPorts->item(row->index, kPortColumn);
        // While running, the port cell loses its check-box flag, so the choice of ports cannot
        // change.
        use->setFlags(on ? Qt::ItemIsEnabled : Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);  // the choice stays while running
    }
}

void FrmClone::reject()
{
    if (isRunning())
        return;  // Stop first: a radio may be half written
    QDialog::reject();
}

}  // namespace tq8615::app
