#pragma once

// Why a database or settings file cannot be written or read for now, as the user is told.
enum class StorageFault {
    Other,     // nothing more is known than that it failed
    ReadOnly,  // the file or its folder is write-protected
    InUse,     // another program holds a lock on the file
    DiskFull,  // the disk has no room for the change
    Gone,      // the file was moved or removed while the program ran
};
