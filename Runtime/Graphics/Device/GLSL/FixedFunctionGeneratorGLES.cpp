// Building fixed-function keys and their GLSL text.
#include "Runtime/Graphics/Device/GLSL/FixedFunctionGeneratorGLES.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"

#include <algorithm>
#include <cstring>

// Turns the device's fixed-function state into a compact key, then writes GLSL ES vertex and
// fragment text from that key, so the same key, version and buffer choice give the same text. Key
// building normalises the raw state first; the generators then append declarations and a main body
// to a string, picking lines by flags, light kinds and unit settings. Both stages take their
// coordinate varyings from one helper and test the same fog field, which keeps their interfaces
// matched at link time. Combiner words are decoded in the fragment stage, where each texture unit
// hands its result to the next.
FixedFunctionKey::FixedFunctionKey()
{
    // The 0xFF fill also reaches array slots that no unit uses, so keys built from the same state
    // agree there and the program cache can compare them by bytes. It leaves the counts, fogMode
    // and alphaTest at 255, so a default key must be filled in before a generator reads it.
    std::memset(this, 0xFF, sizeof(*this));
    std::memset(texGen, 0, sizeof(texGen));
    matrixBits = 0;
    cubeBits = 0;
    flags = 0;
}

// Starts from a fresh key, so nothing from the caller's previous use of the object survives. State
// that cannot change the generated text is folded to one value where possible, which keeps the
// number of distinct programs down.
void BuildFixedFunctionKey(const StateCacheGLES20& cache, int fogMode, bool hasAlphaTestQCOM, FixedFunctionKey& key)
{
    key = FixedFunctionKey();
    if (cache.lightingEnabled)
    {
        key.flags |= FixedFunctionKey::kLighting;
        key.lightCount = uint8_t(std::clamp(cache.lightCount, 0, 4));
        bool allDirectional = true;
        for (int i = 0; i < key.lightCount; ++i)
        {
            // Each light replaces its own nibble and leaves the others at 0xF. Kinds 1 and 2 for
            // lights 0 and 1 take lightKinds from 0xFFFFFFFF to 0xFFFFFFF1 and then 0xFFFFFF21.
            const uint32_t kind = uint32_t(cache.lightKinds[i]) & 15;
            key.lightKinds = (key.lightKinds & ~(15u << (4 * i))) | (kind << (4 * i));
            allDirectional = allDirectional && kind == 1;
        }
        // With lighting on but no lights the loop never runs and this flag is still set, so
        // readers of the flag also look at lightCount.
        if (allDirectional)
            key.flags |= FixedFunctionKey::kAllDirectional;
        if (cache.separateSpecular)
            key.flags |= FixedFunctionKey::kSeparateSpecular;
        if (cache.colorMaterialMode == 1)
            key.flags |= FixedFunctionKey::kColorMaterialEmission;
        else if (cache.colorMaterialMode == 2)
            key.flags |= FixedFunctionKey::kColorMaterialAmbientDiffuse;
        else if (cache.colorMaterialMode != 0)
            ErrorString("Unsupported color material mode");
    }
    else
        key.lightCount = 0;
    if (!cache.vertexDataHasColors)
        key.flags |= FixedFunctionKey::kNoVertexColors;
    // The clamp to 8 matches the size of the key's per-unit arrays and the eight bits of cubeBits.
    key.unitCount = uint8_t(std::clamp(cache.texUnitsInUse.Get(), 0, 8));
    for (int i = 0; i < key.unitCount; ++i)
    {
        const TextureUnitCacheGLES& unit = cache.textureUnits[i];
        if (unit.dimension == 4)
            key.cubeBits |= uint8_t(1u << i);
        key.colorCombiners[i] = uint32_t(unit.colorCombiner);
        key.alphaCombiners[i] = uint32_t(unit.alphaCombiner);
        key.texGen[i] = std::max(unit.texGen, 0);
        // Generated coordinates set the matrix bit even when the matrix is identity, because the
        // vertex text for texGen 1 and 2 multiplies by the texture matrix without asking. For unit
        // 1, a non-identity matrix gives 1 << 2 and projection gives 2 << 2, together 0xC.
        if (!unit.identityMatrix || key.texGen[i] > 0)
            key.matrixBits |= 1u << (2 * i);
        if (unit.projected)
            key.matrixBits |= 2u << (2 * i);
    }
    key.fogMode = uint8_t(fogMode < 0 ? 0 : fogMode);
    const int alpha = cache.alphaTestFunc;
    // Functions 0, 8 and 255 all become 0, so states that need no test in the shader share one
    // program. The same happens for every function when the QCOM extension does the test.
    key.alphaTest = (hasAlphaTestQCOM || alpha == 0 || alpha == 8 || alpha == 255) ? 0 : uint8_t(alpha);
    if (cache.primitiveTopology == 5)
        key.flags |= FixedFunctionKey::kPoints;
}

namespace FixedFunctionGeneratorDetail
{
std::string N(int i)
{
    return std::to_string(i);
}

// Decides both whether the modelview uniform is declared and whether main computes eyePosition.
// Spot and point lights need it for the vector to the light, texGen 1 and 4 for the reflection; a
// new user of eyePosition in the vertex text must be added here too.
bool NeedsEyePosition(const FixedFunctionKey& key)
{
    if ((key.flags & FixedFunctionKey::kLighting) && key.lightCount > 0 && !(key.flags & FixedFunctionKey::kAllDirectional))
        return true;
    for (int i = 0; i < key.unitCount; ++i)
        if (key.texGen[i] == 1 || key.texGen[i] == 4)
            return true;
    return false;
}

bool AnySphereMap(const FixedFunctionKey& key)
{
    for (int i = 0; i < key.unitCount; ++i)
        if (key.texGen[i] == 1)
            return true;
    return false;
}

// Whether unit i's coordinates go through its texture matrix (cube units
// always do).
bool UsesMatrix(const FixedFunctionKey& key, int i)
{
    // Declaration and use of the matrix uniforms must agree: the cube path multiplies by its
    // matrix without testing the bit, so cube units count here whatever NeedsMatrix says.
    return key.NeedsMatrix(i) || key.IsCube(i);
}

// Called for both stages, so name, type and precision cannot drift apart between them. The cube
// test comes first and wins over texGen 2, and the fragment text repeats that order of precedence.
std::string CoordVarying(const FixedFunctionKey& key, int i)
{
    if (key.IsCube(i))
        return "highp vec3 v_texCoord" + N(i) + ";\n";
    if (key.texGen[i] == 2)
        return "highp vec4 v_texGenObjCoord" + N(i) + ";\n";
    return "mediump vec2 v_texCoord" + N(i) + ";\n";
}

const char* kLightingFunctions =
    "vec3 direction(vec4 from, vec4 to) { return to.xyz * from.w - from.xyz * to.w; }\n";
} // namespace FixedFunctionGeneratorDetail

// Builds the text in the order GLSL needs: version line, declarations, lighting functions, main.
// uniformBuffers needs version 300, because GLSL ES 1.00 has no uniform blocks.
std::string GenerateFixedFunctionVertexGLSL(const FixedFunctionKey& key, int version, bool uniformBuffers)
{
    using namespace FixedFunctionGeneratorDetail;
    const bool es3 = version >= 300;
    const std::string in = es3 ? "in " : "attribute ";
    const std::string out = es3 ? "out " : "varying ";
    const bool lighting = (key.flags & FixedFunctionKey::kLighting) != 0;
    const bool lights = lighting && key.lightCount > 0;
    const bool eye = NeedsEyePosition(key);
    std::string s;
    // GLSL ES 3.00 accepts the version directive only at the very start of the text, so nothing
    // may be appended before this.
    if (es3)
        s += "#version " + N(version) + " es\n";

    // Members of a block carry no uniform keyword of their own, so the prefix is empty when the
    // matrices go into blocks and the same lines serve both forms.
    const std::string matrixDecl = uniformBuffers ? "" : "uniform ";
    if (uniformBuffers)
        s += "uniform _ffTransform {\n";
    s += matrixDecl + "highp mat4 glstate_matrix_mvp;\n";
    if (eye)
        s += matrixDecl + "highp mat4 glstate_matrix_modelview0;\n";
    if (AnySphereMap(key))
        s += matrixDecl + "highp mat4 glstate_matrix_invtrans_modelview0;\n";
    if (uniformBuffers)
        s += "};\n";

    s += in + "highp vec4 _glesVertex;\n";
    s += in + "mediump vec3 _glesNormal;\n";
    if (key.flags & FixedFunctionKey::kNoVertexColors)
        s += "uniform lowp vec4 _glesFFColor;\n";
    else
        s += in + "lowp vec4 _glesColor;\n";
    s += out + "lowp vec4 v_color;\n";
    if (key.fogMode > 0)
    {
        s += "uniform highp vec4 _glesFogParams;\nuniform lowp vec4 _glesFogColor;\n";
        s += out + "lowp vec4 _glesFogColorPreMul;\n" + out + "lowp vec4 _glesFogVar;\n";
    }
    bool anyMatrix = false;
    for (int j = 0; j < key.unitCount; ++j)
    {
        s += in + (UsesMatrix(key, j) ? "highp" : "mediump") + " vec4 _glesMultiTexCoord" + N(j) + ";\n";
        s += out + CoordVarying(key, j);
        anyMatrix = anyMatrix || UsesMatrix(key, j);
    }
    // The block is opened only when some unit has a matrix to put in it, since GLSL does not allow
    // a uniform block without members.
    if (anyMatrix)
    {
        if (uniformBuffers)
            s += "uniform _ffUVTransform {\n";
        for (int k = 0; k < key.unitCount; ++k)
            if (UsesMatrix(key, k))
                s += matrixDecl + "highp mat4 glstate_matrix_texture" + N(k) + ";\n";
        if (uniformBuffers)
            s += "};\n";
    }

    // Depends on lighting alone, not on the light count: with zero lights main still adds emission
    // and the ambient term from these two uniforms.
    if (lighting)
    {
        s += "struct LightModelParameters { vec4 ambient; };\n"
             "struct MaterialParameters { vec4 emission; vec4 ambient; vec4 diffuse; vec4 specular; float shininess; };\n"
             "uniform LightModelParameters _glesLightModel;\n"
             "uniform MaterialParameters _glesFrontMaterial;\n";
    }
    if (lights)
    {
        s += "struct LightSourceParameters { vec4 diffuse; vec4 position; vec3 spotDirection; vec4 atten; };\n";
        s += "uniform vec4 glstate_lightmodel_ambient;\n";
        // All four sets are declared whatever lightCount is; main copies only the sets of the
        // lights in use into local structs.
        for (int j = 0; j < 4; ++j)
            s += "uniform vec4 nuvra_LightColor" + N(j) + ";\nuniform vec4 nuvra_LightPosition" + N(j) +
                ";\nuniform vec4 nuvra_SpotDirection" + N(j) + ";\nuniform vec4 nuvra_LightAtten" + N(j) + ";\n";
        s += "uniform mat3 _glesNormalMatrix;\n";
        // The helper subtracts homogeneous points. With from.w and to.w both 1, an eye point
        // (0,0,-5) and a light at (0,3,-5) give (0,3,0); a light with w 0 yields its xyz
        // unchanged, as a pure direction.
        s += kLightingFunctions;
        const std::string diffuse = (key.flags & FixedFunctionKey::kColorMaterialAmbientDiffuse) ? "vertexColor" : "_glesFrontMaterial.diffuse";
        // Shared by all three light kinds, so its diffuse source and the optional specular term
        // are fixed once per program. The half vector uses a constant view direction of (0,0,1)
        // instead of the eye position, which is why directional lights can do without eyePosition.
        s += "vec3 computeLighting(LightSourceParameters light, vec3 dirToLight, vec3 eyeNormal, vec4 vertexColor) {\n"
             "  float NdotL = max(dot(eyeNormal, dirToLight), 0.0);\n"
             "  vec3 color = NdotL * " + diffuse + ".rgb * light.diffuse.rgb;\n";
        if (key.flags & FixedFunctionKey::kSeparateSpecular)
            s += "  if (NdotL > 0.0) {\n"
                 "    vec3 h = normalize(dirToLight + vec3(0.0, 0.0, 1.0));\n"
                 "    float HdotN = max(dot(eyeNormal, h), 0.0);\n"
                 "    color += pow(HdotN, _glesFrontMaterial.shininess) * _glesFrontMaterial.specular.rgb * light.diffuse.rgb;\n"
                 "  }\n";
        s += "  return color;\n}\n";
        // The light's position is taken as the direction towards the light and is not normalised
        // here, so it has to arrive with unit length for NdotL to be a cosine.
        s += "vec3 computeDirLight(LightSourceParameters light, vec3 eyeNormal, vec4 vertexColor) {\n"
             "  vec3 dirToLight = light.position.xyz;\n"
             "  return clamp(computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
        // Falloff follows the squared distance: with atten.z 0.04 and a distance of 5, distSqr is
        // 25 and att is 1 / (1 + 1) = 0.5. Each light is clamped to 0..1 by itself before main
        // adds it.
        s += "vec3 computePointLight(LightSourceParameters light, vec3 eyeNormal, vec3 eyePosition, vec4 vertexColor) {\n"
             "  vec3 dirToLight = direction(vec4(eyePosition, 1.0), light.position);\n"
             "  float distSqr = dot(dirToLight, dirToLight);\n"
             "  float att = 1.0 / (1.0 + light.atten.z * distSqr);\n"
             "  dirToLight *= inversesqrt(distSqr);\n"
             "  return clamp(att * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
        // The cone factor is a ramp on the cosine: with atten.x 0.8, atten.y 10 and rho 0.85 it is
        // 0.5. spotDirection is compared with the vector towards the light, so it must point back
        // to the light, not along the beam.
        s += "vec3 computeSpotLight(LightSourceParameters light, vec3 eyeNormal, vec3 eyePosition, vec4 vertexColor) {\n"
             "  vec3 dirToLight = direction(vec4(eyePosition, 1.0), light.position);\n"
             "  float distSqr = dot(dirToLight, dirToLight);\n"
             "  float att = 1.0 / (1.0 + light.atten.z * distSqr);\n"
             "  dirToLight *= inversesqrt(distSqr);\n"
             "  float rho = max(dot(dirToLight, light.spotDirection), 0.0);\n"
             "  float spotAtt = clamp((rho - light.atten.x) * light.atten.y, 0.0, 1.0);\n"
             "  return clamp(att * spotAtt * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
    }

    s += "void main() {\n";
    s += "  gl_Position = glstate_matrix_mvp * _glesVertex;\n";
    if (key.flags & FixedFunctionKey::kPoints)
        s += "  gl_PointSize = 1.0;\n";
    s += std::string("  vec4 vertexColor = ") + ((key.flags & FixedFunctionKey::kNoVertexColors) ? "_glesFFColor" : "_glesColor") + ";\n";
    if (eye)
        s += "  highp vec4 eyePosition = glstate_matrix_modelview0 * _glesVertex;\n";
    // One path is chosen per unit, cube first, then sphere map, object coordinates, plain matrix
    // and pass-through. The sphere map reads its normal from the texture coordinate attribute: a
    // reflection of (0,0,1) becomes (0,0,2), m is 0.25 and the result is the centre, (0.5, 0.5).
    // The GLSL braces keep helper names such as n local to a unit.
    for (int j = 0; j < key.unitCount; ++j)
    {
        const std::string n = N(j);
        const std::string m = "glstate_matrix_texture" + n;
        const std::string tc = "_glesMultiTexCoord" + n;
        if (key.IsCube(j))
        {
            s += "  v_texCoord" + n + " = vec3(" + m + " * " + tc + ");\n";
            // The transformed coordinate serves as the normal here and is then replaced by the
            // reflected vector. The copy into n matters because the varying is both input and
            // result.
            if (key.texGen[j] == 4)
                s += "  { vec3 n = v_texCoord" + n + ".xyz; v_texCoord" + n + " = reflect(eyePosition.xyz * eyePosition.w, n); }\n";
        }
        else if (key.texGen[j] == 1)
            s += "  { vec3 n = vec3(glstate_matrix_invtrans_modelview0 * " + tc + ");\n"
                 "    vec3 refl = reflect(normalize(eyePosition.xyz), normalize(n)) + vec3(0.0, 0.0, 1.0);\n"
                 "    float m = 1.0 / (2.0 * sqrt(dot(refl, refl)));\n"
                 "    vec2 texCoord = refl.xy * m + vec2(0.5, 0.5);\n"
                 "    v_texCoord" + n + " = vec2(" + m + " * vec4(texCoord, 0.0, 0.0)); }\n";
        else if (key.texGen[j] == 2)
            s += "  v_texGenObjCoord" + n + " = (" + m + " * " + tc + ").xyzw;\n";
        else if (key.NeedsMatrix(j))
        {
            // Projected coordinates are divided by w per vertex on this path, while texGen 2 above
            // passes all four components on and leaves the divide to the fragment stage.
            s += "  highp vec4 tmpTexCoord" + n + " = (" + m + " * " + tc + ").xyzw;\n";
            s += "  v_texCoord" + n + " = tmpTexCoord" + n + (key.Projected(j) ? ".xy / tmpTexCoord" + n + ".w;\n" : ".xy;\n");
        }
        else
            s += "  v_texCoord" + n + " = " + tc + ".xy;\n";
    }
    // Each mode leaves in _glesFogVar the share of the surface colour to keep, from 1 for no fog
    // to 0 for full fog. It reads gl_Position.z, so it has to follow the position line.
    if (key.fogMode == 1)
        s += "  _glesFogVar = vec4(clamp(_glesFogParams.z * gl_Position.z + _glesFogParams.w, 0.0, 1.0)); _glesFogVar.a = 1.0;\n";
    else if (key.fogMode == 2)
        s += "  float _patchFog = _glesFogParams.y * gl_Position.z;\n"
             "  _glesFogVar = vec4(clamp(exp2(-_patchFog), 0.0, 1.0)); _glesFogVar.a = 1.0;\n";
    else if (key.fogMode == 3)
        s += "  float _patchFog = _glesFogParams.x * gl_Position.z;\n  _patchFog = _patchFog * _patchFog;\n"
             "  _glesFogVar = vec4(clamp(exp2(-_patchFog), 0.0, 1.0)); _glesFogVar.a = 1.0;\n";
    // A factor of 0.25 stores 0.75 of the fog colour here, and the fragment stage adds it to 0.25
    // of its own colour. Alpha was set to 1 in the factor, so this term adds nothing to alpha and
    // fog leaves the output alpha alone.
    if (key.fogMode > 0)
        s += "  _glesFogColorPreMul = _glesFogColor * (vec4(1.0) - _glesFogVar);\n";

    if (!lighting)
        s += "  v_color = vertexColor;\n";
    else
    {
        // Colour material swaps the vertex colour in for material values: one flag replaces
        // emission, the other ambient and diffuse together. computeLighting picks its diffuse
        // source by the same flag, so the two places must change together.
        const bool cmAD = (key.flags & FixedFunctionKey::kColorMaterialAmbientDiffuse) != 0;
        s += std::string("  vec4 E = ") + ((key.flags & FixedFunctionKey::kColorMaterialEmission) ? "vertexColor" : "_glesFrontMaterial.emission") + ";\n";
        s += std::string("  vec4 D = ") + (cmAD ? "vertexColor" : "_glesFrontMaterial.diffuse") + ";\n";
        s += std::string("  vec4 A = ") + (cmAD ? "vertexColor" : "_glesFrontMaterial.ambient") + ";\n";
        s += "  vec3 color = E.rgb + A.rgb * _glesLightModel.ambient.rgb;\n";
        if (lights)
        {
            s += "  vec3 eyeNormal = normalize(_glesNormalMatrix * _glesNormal);\n";
            // The bound of 4 matches the four sets of light uniforms declared above, even if a key
            // holds a larger count.
            for (int j = 0; j < std::min<int>(key.lightCount, 4); ++j)
            {
                const std::string n = N(j);
                s += "  LightSourceParameters light" + n + ";\n";
                s += "  light" + n + ".diffuse = nuvra_LightColor" + n + "; light" + n + ".position = nuvra_LightPosition" + n +
                    "; light" + n + ".spotDirection = nuvra_SpotDirection" + n + ".xyz; light" + n + ".atten = nuvra_LightAtten" + n + ";\n";
                const int kind = key.LightKind(j);
                if (kind == 0)
                    s += "  color += computeSpotLight(light" + n + ", eyeNormal, eyePosition.xyz, vertexColor);\n";
                else if (kind == 1)
                    s += "  color += computeDirLight(light" + n + ", eyeNormal, vertexColor);\n";
                else
                    s += "  color += computePointLight(light" + n + ", eyeNormal, eyePosition.xyz, vertexColor);\n";
            }
        }
        // Alpha comes from the diffuse source alone; the lights change only rgb.
        s += "  v_color = vec4(color, D.a);\n";
    }
    s += "}\n";
    return s;
}

namespace FixedFunctionGeneratorDetail
{
// "whole" (vec4), "rgb" (vec3) or "a" (float) targets.
enum Target
{
    kWhole,
    kRGB,
    kAlpha,
};

const char* VectorType(Target t)
{
    return t == kWhole ? "vec4" : t == kRGB ? "vec3" : "float";
}

// Gives the text for one combiner input. Modifier 0 takes the colour, 1 the alpha, 2 and 3 their
// complements: source 1 with modifier 3 for an rgb target becomes (vec4(1.0) - texture).aaa.
// forceAlpha yields a single float for any target.
std::string Operand(unsigned source, unsigned modifier, Target t, int unit, bool forceAlpha = false)
{
    std::string name;
    switch (source)
    {
    case 0:
        name = "prev";
        break;
    case 1:
        name = "texture";
        break;
    case 2:
        name = "_glesTextureEnvColor" + N(unit);
        break;
    case 3:
        name = "v_color";
        break;
    default:
        ConsolePrintf("Error: Unsupported combiner source %d\n", int(source));
        return "vec4(1.0)";
    }
    std::string text = "(";
    if (modifier == 2 || modifier == 3)
        text += "vec4(1.0) - ";
    text += name + ")";
    if (forceAlpha)
        return text + ".a";
    const bool alpha = modifier == 1 || modifier == 3;
    if (modifier > 3)
        return text;
    if (t == kAlpha)
        return text + ".a";
    if (alpha)
        return text + (t == kWhole ? ".aaaa" : ".aaa");
    return text + (t == kWhole ? ".rgba" : ".rgb");
}

// Decodes one combiner word into an assignment. The low byte describes B and bits 16 to 23
// describe A, each with two bits of source below six of modifier; the top byte is a scale. For
// 0x01010103 as a whole colour, A is texture, B is v_color, the operation is 1 and the scale 1,
// giving color = (texture).rgba * (v_color).rgba.
std::string CombinerLine(uint32_t word, Target t, int unit)
{
    const char* target = t == kWhole ? "color" : t == kRGB ? "color.rgb" : "color.a";
    const std::string type = VectorType(t);
    const std::string A = Operand((word >> 16) & 3, (word >> 18) & 63, t, unit);
    const std::string B = Operand(word & 3, (word >> 2) & 63, t, unit);
    std::string rhs;
    if (word & 0x8000)
    {
        // Bit 15 marks the three-input form, where the bits of the two-input operation hold C and
        // a two-bit operation instead. Setting the low modifier bit leaves only alpha or one minus
        // alpha, so bit 12 alone decides the inversion.
        const std::string C = Operand((word >> 8) & 3, ((word >> 11) & 3) | 1, t, unit, true);
        int op = int((word >> 13) & 3);
        if (op == 2)
        {
            ErrorString("Combiner function not supported by OpenGLES, defaulting to LERP!");
            op = 0;
        }
        // mix takes B first, so C is the weight of A: a C of 0.25 gives 0.75 * B + 0.25 * A.
        if (op == 0)
            rhs = "mix(" + B + ", " + A + ", " + C + ")";
        else if (op == 1)
            rhs = "(" + A + " * " + C + " + " + B + ")";
        else
            rhs = "(" + A + " * " + C + " - " + B + ")";
    }
    else
    {
        const int op = int((word >> 8) & 0xFF);
        switch (op)
        {
        case 0:
            rhs = A;
            break;
        case 1:
            rhs = A + " * " + B;
            break;
        case 2:
            rhs = "(" + A + " + " + B + ")";
            break;
        case 3:
            rhs = "(" + A + " + " + B + " - " + type + "(0.5))";
            break;
        case 4:
            rhs = "(" + A + " - " + B + ")";
            break;
        case 6:
        case 7:
        {
            // The dot product line assigns all of color, so an alpha word with this operation
            // emits nothing and alpha keeps what the rgb line left there.
            if (t == kAlpha)
                return std::string();
            const std::string a3 = Operand((word >> 16) & 3, (word >> 18) & 63, kRGB, unit);
            const std::string b3 = Operand(word & 3, (word >> 2) & 63, kRGB, unit);
            // Inputs are moved from 0..1 to -0.5..0.5, and the factor 4 restores the range: two
            // inputs of (0.5, 0.5, 1.0) give 4 * 0.25 = 1.
            const std::string dot = "4.0 * dot(" + a3 + " - vec3(0.5), " + b3 + " - vec3(0.5))";
            const std::string aA = Operand((word >> 16) & 3, (word >> 18) & 63, kAlpha, unit);
            const std::string line = op == 6 ? "vec4(vec3(" + dot + "), " + aA + ")" : "vec4(" + dot + ")";
            return "    color = " + line + ";\n";
        }
        default:
            ErrorString("Error: Unsupported combiner operation " + std::to_string(op) + "\n");
            rhs = type + "(1.0)";
            break;
        }
    }
    // The scale is appended as a factor after the expression, which is why the sums and
    // differences above are wrapped in parentheses. A scale of 2 appends * float(2.0).
    const unsigned scale = word >> 24;
    if (scale != 1)
        rhs += " * float(" + N(int(scale)) + ".0)";
    return std::string("    ") + target + " = " + rhs + ";\n";
}
} // namespace FixedFunctionGeneratorDetail

// Runs the combiners in unit order, then the alpha test, then fog. Light settings, matrix bits and
// flags are not read here, which lets the cache share one fragment shader between keys that differ
// only in those; reading one of them would mean extending the cache's fragment ordering.
std::string GenerateFixedFunctionFragmentGLSL(const FixedFunctionKey& key, int version)
{
    using namespace FixedFunctionGeneratorDetail;
    const bool es3 = version >= 300;
    const std::string in = es3 ? "in " : "varying ";
    std::string s;
    if (es3)
        s += "#version " + N(version) + " es\n";
    // GLSL ES fragment shaders have no default precision for float, so unqualified floats would
    // not compile without this line.
    s += "precision mediump float;\n";
    if (es3)
        s += "out lowp vec4 _glesFragColor;\n";
    s += in + "lowp vec4 v_color;\n";
    if (key.alphaTest != 0 && key.alphaTest != 8)
        s += "uniform lowp float _glesAlphaTestReference;\n";
    if (key.fogMode > 0)
        s += in + "lowp vec4 _glesFogColorPreMul;\n" + in + "lowp vec4 _glesFogVar;\n";
    for (int i = 0; i < key.unitCount; ++i)
    {
        s += in + CoordVarying(key, i);
        s += std::string("uniform ") + (key.IsCube(i) ? "samplerCube" : "sampler2D") + " u_sampler" + N(i) + ";\n";
        s += "uniform lowp vec4 _glesTextureEnvColor" + N(i) + ";\n";
    }
    s += "void main() {\n  lowp vec4 color = v_color;\n";
    // Gives object-generated coordinates the same v_texCoord name the sampling line uses for every
    // unit, and does the projective divide per pixel.
    for (int i = 0; i < key.unitCount; ++i)
        if (key.texGen[i] == 2 && !key.IsCube(i))
            s += "  highp vec2 v_texCoord" + N(i) + " = v_texGenObjCoord" + N(i) + ".xy / v_texGenObjCoord" + N(i) + ".w;\n";
    for (int i = 0; i < key.unitCount; ++i)
    {
        const std::string n = N(i);
        const std::string sample = es3 ? "texture" : key.IsCube(i) ? "textureCube" : "texture2D";
        // Each unit gets its own scope because the locals texture and prev are declared again for
        // the next one. In ES 3.00 the local also hides the built-in texture function until the
        // scope ends.
        s += "  { // Combiner " + n + "\n";
        s += "    lowp vec4 texture = " + sample + "(u_sampler" + n + ", v_texCoord" + n + ");\n";
        // Copying the running result first lets the separate alpha line still read the previous
        // unit's value after color.rgb has been overwritten.
        s += std::string("    lowp vec4 prev = ") + (i == 0 ? "v_color" : "color") + ";\n";
        if (key.colorCombiners[i] == key.alphaCombiners[i])
            s += CombinerLine(key.colorCombiners[i], kWhole, i);
        else
        {
            s += CombinerLine(key.colorCombiners[i], kRGB, i);
            s += CombinerLine(key.alphaCombiners[i], kAlpha, i);
        }
        s += "  }\n";
    }
    if (key.alphaTest == 1)
        s += "  discard;\n";
    else if (key.alphaTest >= 2 && key.alphaTest <= 7)
    {
        // Holds the opposite of each comparison, since the text discards the pixels that fail.
        // Function 5 passes when alpha is greater than the reference, so its entry is <=.
        static const char* kFailing[8] = {"", "", ">=", "!=", ">", "<=", "==", "<"};
        s += std::string("    if (color.a ") + kFailing[key.alphaTest] + "_glesAlphaTestReference)\n        discard;\n";
    }
    const std::string output = es3 ? "_glesFragColor" : "gl_FragColor";
    s += "  " + output + (key.fogMode > 0 ? " = color * _glesFogVar + _glesFogColorPreMul;\n" : " = color;\n");
    s += "}\n";
    return s;
}
