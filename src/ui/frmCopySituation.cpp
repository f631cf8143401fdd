/*
 * Asks which situation's lines to copy onto which: two combo boxes list the same situations in the
 * order of choice.situations and open on choice.from and choice.onto. from() and onto() return the
 * chosen positions in that same order, read after the dialog closes.
 */
#include "ui/frmCopySituation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "lines/SituationCopy.h"
#include "ui/NamedComboBox.h"

namespace mur::ui {
namespace {

// Each box holds every situation, so the indexes of both boxes match those of choice.situations.
QComboBox* situationBox(const QString& name, const QString& accessibleName,
                        const SituationCopyChoice& choice, int chosen, QWidget* parent) {
    QComboBox* box = makeNamedComboBox(name, accessibleName, parent);
    for (const std::string& situation : choice.situations) {
        box->addItem(QString::fromStdString(situation));
    }
    // chosen is an index into that list.
    box->setCurrentIndex(chosen);
    return box;
}

}  // namespace

frmCopySituation::frmCopySituation(QWidget* owner, const SituationCopyChoice& choice)
    : QDialog(owner),
      copyfrom_(situationBox(QStringLiteral("copyfrom"), tr("Copy the lines of"), choice,
                             choice.from, this)),
      copyonto_(situationBox(QStringLiteral("copyonto"), tr("Onto the situation"), choice,
                             choice.onto, this)) {
    setObjectName(QStringLiteral("frmCopySituation"));
    setWindowTitle(tr("Copy situation"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("copybuttons"));
    // The style's captions carry no letter for Alt.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    // OK accepts and Cancel rejects, so the caller tells them apart by the dialog's result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    // The visible labels are shorter than the boxes' accessible names, which must make sense read
    // on their own.
    form->addRow(tr("Copy the lines of"), copyfrom_);
    form->addRow(tr("Onto"), copyonto_);
    // A row without a label spans both columns of the form.
    form->addRow(buttons);
}

int frmCopySituation::from() const {
    // An empty box gives -1.
    return copyfrom_->currentIndex();
}

int frmCopySituation::onto() const {
    return copyonto_->currentIndex();
}

}  // namespace mur::ui
