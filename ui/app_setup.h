#pragma once

class QApplication;

// Title, Japanese fonts and the Japanese texts of Qt's own dialogs.
void SetUpApplication(QApplication& app);
