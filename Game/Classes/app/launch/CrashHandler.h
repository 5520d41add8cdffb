#pragma once

/// From now on a native crash writes a minidump to external storage and asks the host to send it.
/// Only the first call has an effect.
void installCrashHandler();
