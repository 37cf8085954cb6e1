/*
 * Adds the compare, write-safety and clone commands to the main window's menus and runs them
 * against the document in AppContext. The two checkable Program items hold the verify and backup
 * choices: LoadWriteSafety loads them when the menu is built, every toggle stores them, and
 * writeOptions turns them into write options for both single writes and clone runs. Compare loads
 * a second configuration and opens FrmCompare with a function that compares the current model
 * against it. Clone hands FrmClone the port list, the transports, the write request and the
 * options as functions it calls when it starts.
 */
#include "fleet_commands.h"

#include "app_context.h"
#include "frm_clone.h"
#include "frm_compare.h"
#include "radio_session.h"

#include "files/configuration_compare.h"
#include "files/fleet_log.h"
#include "link/model_link.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace tq8615::app {

FleetCommands::FleetCommands(AppContext& context, RadioSession& radio, MessageSink& sink, QWidget* window)
    : QObject(window), ctx_(context), radio_(radio), sink_(sink), window_(window)
{
}

// The Compare item is inserted above before. retranslate skips the actions that do not exist yet,
// so each add call can set its texts as soon as it has made its items.
void FleetCommands::addToFileMenu(QMenu* menu, QAction* before)
{
    mnuFileCompare = new QAction(menu);
    mnuFileCompare->setObjectName(QStringLiteral("mnuFileCompare"));
    menu->insertAction(before, mnuFileCompare);
    connect(mnuFileCompare, &QAction::triggered, this, &FleetCommands::mnuFileCompare_Click);
    retranslate();
}

void FleetCommands::addToProgramMenu(QMenu* menu)
{
    menu->addSeparator();
    const WriteSafety safety = LoadWriteSafety();
    MnuProVerify = menu->addAction(QString());
    MnuProVerify->setObjectName(QStringLiteral("MnuProVerify"));
    MnuProVerify->setCheckable(true);
    MnuProVerify->setChecked(safety.verify);
    MnuProBackup = menu->addAction(QString());
    MnuProBackup->setObjectName(QStringLiteral("MnuProBackup"));
    MnuProBackup->setCheckable(true);
    MnuProBackup->setChecked(safety.backup);
    // Either toggle stores both choices together, so the stored pair always matches the two check
    // marks.
    for (QAction* setting : {MnuProVerify, MnuProBackup})
        connect(setting, &QAction::toggled, this, [this] {
            StoreWriteSafety({MnuProVerify->isChecked(), MnuProBackup->isChecked()});
        });
    menu->addSeparator();
    MnuProClone = menu->addAction(QString());
    MnuProClone->setObjectName(QStringLiteral("MnuProClone"));
    connect(MnuProClone, &QAction::triggered, this, &FleetCommands::MnuProClone_Click);
    retranslate();
}

void FleetCommands::retranslate()
{
    const std::pair<QAction*, BuiltinText> items[] = {{mnuFileCompare, BuiltinText::CompareWith},
                                                      {MnuProVerify, BuiltinText::VerifyAfterWrite},
                                                      {MnuProBackup, BuiltinText::BackupBeforeWrite},
                                                      {MnuProClone, BuiltinText::CloneToMany}};
    for (const auto& [action, text] : items)
        if (action)
            action->setText(ctx_.language.text(text));
}

// Before the Program items exist, verify counts as on and backup as off.
WriteTaskOptions FleetCommands::writeOptions()
{
    const WriteSafety safety{MnuProVerify ? MnuProVerify->isChecked() : true, MnuProBackup && MnuProBackup->isChecked()};
    return WriteOptionsFor(safety, sink_);
}

void FleetCommands::mnuFileCompare_Click()
{
    const QString filter = ctx_.language.text(BuiltinText::DataFileType) + QStringLiteral(" (*.dat);;* (*)");
    const QString path = ctx_.dialogs.openPath(window_, QFileInfo(QString::fromStdString(ctx_.document.CurrentFileName)).absolutePath(), filter);
    if (path.isEmpty())
        return;
    // The current data against a data file, or against an image saved from a radio of the
    // data's band plan.
    const int band = ctx_.document.Model.Band.BandPlanIndex;
    auto other = LoadConfiguration(path.toStdString(), band, ctx_.document.ProgramFolder(), sink_);
    if (!other)
        return;
    // The lambda holds by-value copies of the current model and of the loaded configuration.
    // FrmCompare can therefore compare again under another scope, and the comparison stays the
    // same even if the document changes meanwhile.
    auto compare = [this, current = Configuration{ctx_.document.Model, false}, other = *other](CompareScope scope) {
        return CompareLoaded(current, other, sink_, scope);
    };
    // This first comparison, under the scope chosen by whether the other came from an image, also
    // tests that the data can be encoded before any window opens.
    if (!compare(CompareScope{other->fromImage}))
        return;  // the data cannot be encoded; the message said why
    FrmCompare window(ctx_.language, compare, other->fromImage, QFileInfo(path).fileName(), window_);
    ctx_.dialogs.run(window);
}

void FleetCommands::MnuProClone_Click()
{
    // Cloning does not start while the single-radio session is active.
    if (radio_.isActive())
        return;
    FrmClone::Setup setup;
    setup.listPorts = ctx_.listPorts;
    setup.preferredPort = ctx_.comPort;
    setup.makeTransport = radio_.makeTransport;
    // Request and options are passed as functions, so each start in the window uses the model and
    // the check marks as they are at that moment.
    setup.request = [this] { return WriteRequestFor(ctx_.document.Model); };
    setup.writeOptions = [this] { return writeOptions(); };
    setup.password = radio_.enteredPassword();
    setup.logFile = QString::fromStdString(DefaultFleetLog().string());
    FrmClone window(ctx_.language, std::move(setup), window_);
    ctx_.dialogs.run(window);
}

}  // namespace tq8615::app
