// The About box: the program's title and version.
#pragma once

#include <QDialog>

#include "shell/Aiuto.h"

namespace qx {

class MessaggiFinestra;

// What "&System Info..." shows: there is no system-information tool to start.
inline constexpr const char* kTestoInfoSistema =
    "Le informazioni sul sistema non sono disponibili in questa fase";

class formAbout : public QDialog {
 public:
  formAbout(QWidget& Proprietario, MessaggiFinestra& msg);

 private:
  void cmdSysInfo_Click();

  MessaggiFinestra& msg_;
};

}  // namespace qx
