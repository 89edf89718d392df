/*
 * Turns the occlusion fields of one description object into a single string assignment that holds
 * the baked bytes. The helpers reduce parsed values to plain numbers and those to the baker's
 * input; they fail by returning false with a message, to which the entry function adds the field
 * and its line. All fields are gathered before the bake runs, so their order in the description
 * does not matter. The assignments handed back are pointers into the caller's field list and into
 * the baked vector, so neither may move while they are in use.
 */
#include "Tools/DataBuild/OcclusionBaker.h"

#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <cstdlib>

namespace OcclusionBakerDetail
{
    // Appends the numbers of value depth first, so the nesting is lost: [[1, 0], [2, 1]] and [1,
    // 0, 2, 1] both give 1, 0, 2, 1. Callers therefore check the count afterwards. An empty list
    // succeeds and adds nothing, and a failure leaves the numbers read so far in out.
    bool Flatten(const DescriptionValue& value, std::vector<double>& out, std::string& error)
    {
        if (value.kind == DescriptionValue::kNumber)
        {
            char* end = nullptr;
            const double number = std::strtod(value.text.c_str(), &end);
            // strtod stops at the first character it cannot use, so the text must both start a
            // number and end with it: "1.5x" and an empty text are refused.
            if (end == value.text.c_str() || *end != '\0')
            {
                error = "'" + value.text + "' is not a number";
                return false;
            }
            out.push_back(number);
            return true;
        }
        if (value.kind == DescriptionValue::kList || value.kind == DescriptionValue::kStruct)
        {
            for (const DescriptionValue& item : value.items)
                if (!Flatten(item, out, error))
                    return false;
            return true;
        }
        error = "expected numbers";
        return false;
    }

    // The range is tested before the conversion because a double outside the range of uint32_t has
    // no defined conversion. The round trip then refuses fractions: 2.5 becomes 2, which differs
    // from 2.5.
    bool Index(double number, uint32_t& out, std::string& error)
    {
        if (number < 0 || number > 4294967295.0 || number != double(uint32_t(number)))
        {
            error = "an index must be a whole number of 0 or more";
            return false;
        }
        out = uint32_t(number);
        return true;
    }

    // {index, min x, y, z, max x, y, z} items.
    bool Boxes(const DescriptionValue& value, std::vector<occlusion::StoredObject>& out, std::string& error)
    {
        if (value.kind != DescriptionValue::kList)
        {
            error = "expected a list of {index, min x, y, z, max x, y, z}";
            return false;
        }
        for (const DescriptionValue& item : value.items)
        {
            std::vector<double> n;
            if (!Flatten(item, n, error))
                return false;
            uint32_t index = 0;
            // Seven is the index plus two corners. The count has to hold before n[0] to n[6] are
            // read below.
            if (n.size() != 7)
            {
                error = "an entry needs 7 numbers: index, min x, y, z, max x, y, z";
                return false;
            }
            if (!Index(n[0], index, error))
                return false;
            occlusion::StoredObject object;
            object.index = int32_t(index);
            for (int k = 0; k < 3; ++k)
            {
                // The minimum is at n[1] to n[3] and the maximum at n[4] to n[6]: {4, -0.5, 0, 2,
                // 0.5, 2, 2.2} gives index 4, min (-0.5, 0, 2) and max (0.5, 2, 2.2).
                object.box.min[k] = float(n[size_t(1 + k)]);
                object.box.max[k] = float(n[size_t(4 + k)]);
            }
            out.push_back(object);
        }
        return true;
    }

    // Reads each cell by its field names, so their order is free. A cell is appended once all its
    // fields are read. A second visible or through adds to the first, while a second box replaces
    // it.
    bool Cells(const DescriptionValue& value, std::vector<occlusion::BakeInput::Cell>& out, std::string& error)
    {
        if (value.kind != DescriptionValue::kList)
        {
            error = "expected a list of {box = [...], visible = [...], through = [...]}";
            return false;
        }
        for (const DescriptionValue& item : value.items)
        {
            if (item.kind != DescriptionValue::kStruct)
            {
                error = "a cell is {box = [...], visible = [...], through = [...]}";
                return false;
            }
            occlusion::BakeInput::Cell cell;
            bool hasBox = false;
            for (size_t i = 0; i < item.items.size(); ++i)
            {
                // The value is flattened before its name is looked at, so text under an unknown
                // name is reported as "expected numbers" and not as an unknown field.
                std::vector<double> n;
                if (!Flatten(item.items[i], n, error))
                    return false;
                // names runs parallel to items: entry i names item i.
                const std::string& name = item.names[i];
                if (name == "box")
                {
                    if (n.size() != 6)
                    {
                        error = "a cell's box is min x, y, z, max x, y, z";
                        return false;
                    }
                    for (int k = 0; k < 3; ++k)
                    {
                        cell.box.min[k] = float(n[size_t(k)]);
                        cell.box.max[k] = float(n[size_t(3 + k)]);
                    }
                    hasBox = true;
                }
                else if (name == "visible")
                {
                    for (double number : n)
                    {
                        uint32_t object;
                        if (!Index(number, object, error))
                            return false;
                        cell.visible.push_back(object);
                    }
                }
                else if (name == "through")
                {
                    // Flattening has removed the inner brackets, so pairs are taken two by two:
                    // [[1, 0], [2, 1]] arrives as 1, 0, 2, 1 and gives (1, 0) and (2, 1). The even
                    // count keeps n[p + 1] inside the vector.
                    if (n.size() % 2 != 0)
                    {
                        error = "through lists [object, gate] pairs";
                        return false;
                    }
                    for (size_t p = 0; p < n.size(); p += 2)
                    {
                        uint32_t object, gate;
                        if (!Index(n[p], object, error) || !Index(n[p + 1], gate, error))
                            return false;
                        cell.needs.emplace_back(object, gate);
                    }
                }
                else
                {
                    error = "a cell has box, visible and through, not '" + name + "'";
                    return false;
                }
            }
            // The box is the one required field; a cell without visible or through is accepted.
            if (!hasBox)
            {
                error = "a cell needs its box";
                return false;
            }
            out.push_back(std::move(cell));
        }
        return true;
    }
}

bool ApplyOcclusionBakerFields(const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::vector<DescriptionAssignment>& baked, std::string& error,
    int& errorLine)
{
    // Both outputs start empty, so a caller can reuse its vectors from one object to the next.
    rest.clear();
    baked.clear();
    occlusion::BakeInput input;
    bool any = false;
    // -1 means that no cut was asked for; 0 cannot serve as that mark, since it is a valid request
    // to drop all the bytes.
    long truncate = -1;
    int firstLine = 0;
    // A line of 0 marks a field that was not given.
    int objectsLine = 0, gatesLine = 0, cellsLine = 0;
    for (const DescriptionAssignment& field : fields)
    {
        // A path of several steps gets an empty name, which matches none of the occlusion fields
        // and so goes to rest.
        const std::string& name = field.path.size() == 1 ? field.path[0].name : std::string();
        bool ok = true;
        if (name == "occlusionObjects")
        {
            ok = OcclusionBakerDetail::Boxes(field.value, input.objects, error);
            objectsLine = field.line;
        }
        else if (name == "occlusionGates")
        {
            ok = OcclusionBakerDetail::Boxes(field.value, input.gates, error);
            gatesLine = field.line;
        }
        else if (name == "occlusionCells")
        {
            ok = OcclusionBakerDetail::Cells(field.value, input.cells, error);
            cellsLine = field.line;
        }
        else if (name == "occlusionVersion" || name == "occlusionTruncate")
        {
            std::vector<double> n;
            uint32_t number = 0;
            // A false result with an empty error means that the value flattened well but was not
            // exactly one number; the last branch below supplies that message. This relies on
            // error being empty when the function is called.
            ok = OcclusionBakerDetail::Flatten(field.value, n, error) && n.size() == 1 && OcclusionBakerDetail::Index(n[0], number, error);
            if (ok && name == "occlusionVersion")
                input.version = number;
            else if (ok)
                truncate = long(number);
            else if (error.empty())
                error = "expected one number";
        }
        else
        {
            rest.push_back(&field);
            continue;
        }
        if (!ok)
        {
            error = "field '" + field.pathText + "': " + error;
            errorLine = field.line;
            return false;
        }
        // The line of the first occlusion field stands for the whole group, both in the baked
        // assignment and where no better line is known.
        if (!any)
            firstLine = field.line;
        any = true;
    }
    // Without occlusion fields no blob is made, and rest simply points at the fields as given.
    if (!any)
        return true;
    std::vector<uint8_t> bytes;
    std::string why;
    if (!occlusion::BakeOcclusionData(input, bytes, why))
    {
        error = "the occlusion data cannot be baked: " + why;
        // The field the refusal is about.
        const int line = why.find("cell") != std::string::npos ? cellsLine
            : why.find("gate") != std::string::npos               ? gatesLine
                                                                   : objectsLine;
        // "cell" is looked for before "gate", so a refusal naming both points at the cells. When
        // the field it picks is absent, the line is 0 and the first occlusion field's line is
        // reported.
        errorLine = line != 0 ? line : firstLine;
        return false;
    }
    // A count at or beyond the size leaves the bytes whole, so the cut never pads the data.
    if (truncate >= 0 && size_t(truncate) < bytes.size())
        bytes.resize(size_t(truncate));
    // rest receives the address of this element, so baked must not grow or be cleared while rest
    // is in use.
    baked.reserve(1);
    DescriptionAssignment& data = baked.emplace_back();
    data.path.push_back(FieldPathStep{"m_PVSData", -1});
    data.pathText = "m_PVSData";
    data.line = firstLine;
    data.value.kind = DescriptionValue::kString;
    // Assigned as a range because the data may hold zero bytes, at which a C string would end.
    data.value.text.assign(bytes.begin(), bytes.end());
    data.value.line = firstLine;
    rest.push_back(&data);
    return true;
}
