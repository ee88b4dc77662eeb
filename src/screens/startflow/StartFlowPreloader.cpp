/*
 * Loads the waiting screen, hides its close background and puts it on display through the start
 * flow's common way of showing screens.
 */
#include "screens/startflow/StartFlowPreloader.h"

#include "screens/startflow/StartFlow.h"

StartFlowPreloader::StartFlowPreloader() {
    loadXML("startflow/StartFlowPreLoader.xml");
}

void StartFlowPreloader::onLoadComplete() {
    Screen::onLoadComplete();
    require("mCloseBackground")->setVisible(false);
}

void StartFlowPreloader::show() {
    StartFlow::show(this);
}
