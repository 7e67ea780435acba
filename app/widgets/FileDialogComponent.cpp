#include "app/widgets/FileDialogComponent.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

namespace trelio {
namespace {

// The dialog's file list as Qt's folder model gives it, but with sizes and
// dates in the default locale, which follows the program's language (the
// model writes them in the system's), and the kinds of what is no file in
// Qt's own words (its catalogs lack those of the model for folders, drives
// and links; the dialog's have them). Sizes count in units of 1024 with the
// locale's traditional names (kB, MB; кБ, МБ): its data has those in Russian
// letters, where the IEC units ("KiB") would stay English.
class FileListInLanguage : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
      case kSize:
        if (!files->isDir(source))
          return QLocale().formattedDataSize(files->size(source), 2,
                                             QLocale::DataSizeTraditionalFormat);
        break;
      case kType:
        if (!files->fileInfo(source).isFile()) {
          const QByteArray type = files->type(source).toUtf8();
          return QCoreApplication::translate("QFileDialog", type.constData());
        }
        break;
      case kModified:
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

 private:
  // The columns of QFileSystemModel.
  enum Column { kSize = 1, kType = 2, kModified = 3 };
};

}  // namespace

FileDialogComponent::FileDialogComponent(QWidget* owner, const QString& name,
                                         QFileDialog::AcceptMode mode)
    : QObject(owner), owner_(owner), acceptMode_(mode) {
  setObjectName(name);
}

void FileDialogComponent::setFileMode(QFileDialog::FileMode mode) {
  fileMode_ = mode;
  if (dialog_) dialog_->setFileMode(mode);
}

void FileDialogComponent::SetFilter(const QString& filter) {
  filter_ = filter;
  // Qt shows a file kind as "description (patterns)".
  const QStringList parts = filter.split(QLatin1Char('|'));
  nameFilters_.clear();
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    nameFilters_ << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
  if (dialog_) dialog_->setNameFilters(nameFilters_);
}

void FileDialogComponent::setOption(QFileDialog::Option option, bool on) {
  optionsOn_.setFlag(option, on);
  optionsOff_.setFlag(option, !on);
  if (dialog_) dialog_->setOption(option, on);
}

bool FileDialogComponent::testOption(QFileDialog::Option option) const {
  return dialog_ ? dialog_->testOption(option) : optionsOn_.testFlag(option);
}

QFileDialog& FileDialogComponent::Dialog() {
  if (!dialog_) {
    dialog_ = new QFileDialog(owner_);
    dialog_->setProxyModel(new FileListInLanguage(dialog_));
    dialog_->setAcceptMode(acceptMode_);
    dialog_->setFileMode(fileMode_);
    if (!nameFilters_.isEmpty()) dialog_->setNameFilters(nameFilters_);
    // Options never set keep what a new dialog starts with.
    dialog_->setOptions((dialog_->options() & ~optionsOff_) | optionsOn_);
    dialog_->installEventFilter(this);
    WatchFolder(false);
    connect(dialog_, &QDialog::finished, this, [this] { WatchFolder(false); });
  }
  return *dialog_;
}

// A closed dialog's folder model would go on watching the folder it was
// shown in, and read what changes there on the window thread (a file of
// /proc blocks that thread for good); it watches only while shown.
void FileDialogComponent::WatchFolder(bool on) {
  if (!dialog_) return;
  for (auto* model : dialog_->findChildren<QFileSystemModel*>())
    model->setOption(QFileSystemModel::DontWatchForChanges, !on);
}

bool FileDialogComponent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dialog_ && event->type() == QEvent::Show) WatchFolder(true);
  // Qt words the dialog anew but its side bar, which keeps the words it
  // was made with ("Computer"); set again, it asks for them again.
  if (watched == dialog_ && event->type() == QEvent::LanguageChange)
    dialog_->setSidebarUrls(dialog_->sidebarUrls());
  return QObject::eventFilter(watched, event);
}

}  // namespace trelio
