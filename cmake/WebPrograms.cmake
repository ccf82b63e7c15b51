# Programs of the web build.
