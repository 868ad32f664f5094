#include "services/AdmobController.h"

void AdmobController::SceneLoading() {
    AdmobController* c = instance.get();
    if (c && c->timeout) c->Show();
}
