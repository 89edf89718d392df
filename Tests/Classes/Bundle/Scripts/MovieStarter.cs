// The shell tests' movie: on its second frame it plays the file that
// NUVRA_TEST_MOVIE names full screen over a yellow background, cancelled by
// a touch; without the variable it does nothing.
using System;
using NuvraEngine;

namespace ShellTest
{
    public class MovieStarter : MonoBehaviour
    {
        private int frame;

        void Update()
        {
            if (++frame != 2)
                return;
            string movie = Environment.GetEnvironmentVariable("NUVRA_TEST_MOVIE");
            if (!string.IsNullOrEmpty(movie))
                Handheld.PlayFullScreenMovie(movie, new Color(1, 1, 0, 1), FullScreenMovieControlMode.CancelOnInput,
                    FullScreenMovieScalingMode.AspectFit);
        }
    }
}
