#pragma once

#include <string>

#include <jni.h>

/// The one JVM that a process can have, started on first use with `-Xcheck:jni`.
namespace yarl::TestJvm {

JNIEnv& Env();
/// What the JVM has printed, its complaints about JNI use included, which is then forgotten.
std::string TakeOutput();
/// How many local and global references native code holds.
int CountReferences();

}  // namespace yarl::TestJvm
