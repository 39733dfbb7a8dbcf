#pragma once

// A GTK, GDK or GLib call looked up in the running process. The toolkit has loaded those
// libraries, so the program is built without their development files. A call the running
// toolkit lacks comes back as null, and the caller leaves its step out.
void* ToolkitSymbol(const char* name);

template <typename F>
F ToolkitCall(const char* name)
{
    return reinterpret_cast<F>(ToolkitSymbol(name));
}
