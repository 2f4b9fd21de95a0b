/*
 * Records a child's type and id, leaving its process invalid until SetProcess().
 */
#include "content/public/browser/child_process_data.h"

namespace content {

ChildProcessData::ChildProcessData(int process_type, int id) : process_type(process_type), id(id) {}

ChildProcessData::~ChildProcessData() = default;

}  // namespace content
