#pragma once

/// Starts the native services, once for the process.
class NativeServicesCtrl {
public:
    void init();
};
