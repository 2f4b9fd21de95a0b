#ifndef DISPATCH_DISPATCH_H_
#define DISPATCH_DISPATCH_H_

// The part of libdispatch that the browser calls, for Linux. There are no
// Objective-C blocks under g++, so a block is a copyable function object:
// whatever it captures is copied with it, as Block_copy would.

#include <stdint.h>

#include <functional>

using dispatch_block_t = std::function<void()>;

struct dispatch_queue_s;
typedef struct dispatch_queue_s* dispatch_queue_t;
typedef dispatch_queue_t dispatch_queue_global_t;

// Quality-of-service classes, as <sys/qos.h> gives them on macOS.
typedef enum : unsigned int {
  QOS_CLASS_USER_INTERACTIVE = 0x21,
  QOS_CLASS_USER_INITIATED = 0x19,
  QOS_CLASS_DEFAULT = 0x15,
  QOS_CLASS_UTILITY = 0x11,
  QOS_CLASS_BACKGROUND = 0x09,
  QOS_CLASS_UNSPECIFIED = 0x00,
} qos_class_t;

// The older priority identifiers, which map onto the classes above.
#define DISPATCH_QUEUE_PRIORITY_HIGH 2
#define DISPATCH_QUEUE_PRIORITY_DEFAULT 0
#define DISPATCH_QUEUE_PRIORITY_LOW (-2)
#define DISPATCH_QUEUE_PRIORITY_BACKGROUND INT16_MIN

// The process-wide concurrent queue of a quality-of-service class (or of an
// old priority). Blocks run on the queue's own worker threads, several at a
// time. Null for an unknown identifier or non-zero flags. Global queues live
// for the whole process; retaining or releasing them does nothing.
dispatch_queue_global_t dispatch_get_global_queue(intptr_t identifier, uintptr_t flags);

// Queues |block| to run once on |queue| and returns at once.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);

#endif  // DISPATCH_DISPATCH_H_
