// The update-progress dialog: shown modally while the server index is
// downloaded, it starts a download at each showing and closes when that
// download is done, or at once on "Cancel".
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QProgressBar;
class QPushButton;

namespace trelio {

class TForm1;
class UpdThread;

class TOKBottomDlg : public QDialog {
  Q_OBJECT

 public:
  // Made at start-up after the main window and kept for the run; the main
  // window reaches it as its OKBottomDlg while it exists.
  explicit TOKBottomDlg(TForm1& form1);
  // Abandons the downloads still running, so the program ends promptly even
  // when a server never answers.
  ~TOKBottomDlg() override;

  void setVisible(bool visible) override;

  // True once the download of the latest showing has stored the index it
  // fetched; the caller merges only that file.
  bool DownloadStored() const { return stored_; }
  // The progress bar, as the main window's progress handlers set it: a new
  // transfer of `maximum` steps, then the steps so far.
  void StartProgress(int maximum);
  void ShowProgress(int position);
  // The download of the latest showing, for tests.
  UpdThread* LatestDownload() const { return DownloadThread; }
  // The language the dialog was last translated to, for tests.
  const std::string& TranslatedLanguage() const { return TranslatedLang; }

 signals:
  // The download of the latest showing: the length the server announced
  // (0: none), then the bytes so far.
  void WorkBegin(int64_t expected);
  void Work(int64_t countSoFar);
  // A download failed (also one whose showing has closed): its message.
  void DownloadFailed(const QString& message);

 private slots:
  void FormCreate();
  void FormShow();
  void Button1Click();
  void FormClose();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StartDownload();

  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;

  // The language the dialog was last translated to; "" until then.
  std::string TranslatedLang;
  // The download of the latest showing.
  UpdThread* DownloadThread = nullptr;

  QPointer<TForm1> form1_;
  // Every download not yet ended, and the latest one; at the next showing
  // ended ones go and the others are abandoned.
  std::vector<std::unique_ptr<UpdThread>> downloads_;
  // Counts the showings; a download acts on the dialog only while the
  // showing that started it is the latest.
  unsigned showing_ = 0;
  bool stored_ = false;
  bool destroying_ = false;
};

}  // namespace trelio
