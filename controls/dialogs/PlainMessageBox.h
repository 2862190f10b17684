#pragma once
// Shows the data layer's plain messages in a message box; the application installs it at start.
void InstallPlainMessageBox();
