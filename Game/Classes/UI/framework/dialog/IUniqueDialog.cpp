#include "UI/framework/dialog/IUniqueDialog.h"

#include "base/core/DataStream.h"

void rewindShowData(const Core::DataStream& stream)
{
    stream.Seek(0);
}
