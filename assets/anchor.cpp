// Resources are attached to this library by the build.
