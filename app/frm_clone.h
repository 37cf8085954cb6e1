#pragma once
// Programming a fleet from the window: the current data into radio after radio on every
// port chosen, all at once. One row a port: whether to use it, what it is doing, the radio's
// serial number and the progress; green when a radio may be removed, red when one failed.
// The running counts and the log below.
#include <QDialog>
#include <QTimer>

#include "link/fleet_loop.h"
#include "link/transport.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tq8615::app {

class Language;

class FrmClone : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        std::function<QStringList()> listPorts;  // asked again while the window is open
        QString preferredPort;                   // the configured port, chosen at first
        std::function<std::unique_ptr<Transport>(const QString& port)> makeTransport;
        std::function<WriteRequest()> request;   // the write of each radio
        std::function<WriteTaskOptions()> writeOptions;
        std::string password;                    // a programming password typed earlier
        QString logFile;                         // a line a radio
    };
    FrmClone(const Language& language, Setup setup, QWidget* parent = nullptr);
    ~FrmClone() override;

    bool isRunning() const;

    QTableWidget* grdPorts = nullptr;  // columns: port (with its check box), state, serial, progress
    QLabel* lblStatus = nullptr;
    QLabel* lblCounts = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QSpinBox* spnCount = nullptr;      // radios to program over all ports; 0 until stopped
    QPushButton* CommandStart = nullptr;
    QPushButton* CommandStop = nullptr;
    QPushButton* CommandClose = nullptr;

    enum Column { kPortColumn = 0, kStateColumn, kSerialColumn, kProgressColumn };

protected:
    void reject() override;  // Escape and the frame's close button end the loops first

private:
    struct Row;
    void refreshPorts();
    void start();
    void radioFinished(Row& row, const FleetRadio& radio);
    void loopEnded();
    void showCounts();
    void running(bool on);

    const Language& language_;
    Setup setup_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::unique_ptr<RadioBudget> budget_;
    QTimer portTimer_;
    int done_ = 0;    // radios of the window's session, over every start
    int failed_ = 0;
};

}  // namespace tq8615::app
